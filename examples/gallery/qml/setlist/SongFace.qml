import QtQuick 2.12
import "../look"

// How a song looks, in a list and under the finger.
Rectangle {
    id: face

    // Has the roles of a song, or none of them while its row is not in use.
    property var song
    // Its place in the set; 0 for none.
    property int place: 0
    property color tint: Theme.accent

    color: Theme.raised
    radius: 4

    Label {
        id: number
        width: 56
        height: face.height
        horizontalAlignment: Text.AlignHCenter
        text: face.place > 0 ? face.place : "♪"
        color: face.tint
        font.pixelSize: 22
    }

    Column {
        anchors { left: number.right; right: time.left; verticalCenter: face.verticalCenter }
        spacing: 4

        Label { width: parent.width; text: face.song.title || ""; font.pixelSize: 17 }
        Caption { text: (face.song.key || "") + "  ·  " + (face.song.tempo || "") + " bpm" }
    }

    Label {
        id: time

        readonly property int seconds: face.song.seconds || 0

        anchors { right: face.right; rightMargin: Theme.gap }
        height: face.height
        text: (face.song.click ? "CLICK    " : "") + Math.floor(seconds / 60) + ":" + ("0" + seconds % 60).slice(-2)
        color: face.song.click ? Theme.good : Theme.dimText
    }
}
