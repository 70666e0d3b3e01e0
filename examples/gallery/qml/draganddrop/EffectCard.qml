import QtQuick 2.12
import "../look"

// An effect in the colour of its kind; the kind stands beside the name or, if there is room, above it.
Rectangle {
    id: card

    property string name
    property string kind
    readonly property color tint: ({ Dynamics: Theme.accent, Tone: Theme.good })[kind] || Theme.cool
    readonly property bool tall: height > 60

    color: Theme.raised
    border.color: color
    radius: 6

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 10 }
        width: 4
        radius: 2
        color: card.tint
    }

    Label {
        anchors { fill: parent; leftMargin: 24; rightMargin: 6; topMargin: card.tall ? 20 : 0 }
        text: card.name
        font.pixelSize: 14
    }

    Caption {
        x: card.tall ? 24 : card.width - width - 12
        y: (card.height - height) / 2 - (card.tall ? 12 : 0)
        text: card.kind
        color: card.tint
    }
}
