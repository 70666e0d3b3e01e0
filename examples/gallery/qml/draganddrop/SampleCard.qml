import QtQuick 2.12
import "../look"

// A sample with its waveform.
Rectangle {
    id: card

    // Name, length and colour.
    property var sample: ["", "", Theme.text]

    // The height of the waveform from 0 to 1, made up from the name: short sounds die away sooner.
    function level(position) {
        const name = sample[0]
        const decay = 1.4 / (parseFloat(sample[1]) || 2)
        const grain = Math.abs(Math.sin(position * 97 + name.length * 5 + (name.charCodeAt(0) || 0)))
        return Math.exp(-decay * position) * (0.45 + 0.55 * grain)
    }

    color: Theme.raised
    radius: 6

    Label {
        anchors { left: parent.left; right: duration.left; top: parent.top; margins: 10; rightMargin: 4 }
        text: card.sample[0]
        textFormat: Text.PlainText
        font.pixelSize: 14
    }

    Label {
        id: duration
        anchors { right: parent.right; top: parent.top; margins: 10; topMargin: 13 }
        text: card.sample[1]
        textFormat: Text.PlainText
        color: Theme.dimText
        font.pixelSize: 11
    }

    Item {
        id: wave

        readonly property int bars: Math.max(0, width / 4)

        anchors { fill: parent; margins: 10; topMargin: 36 }

        Repeater {
            model: wave.bars

            Rectangle {
                x: index * 4
                anchors.verticalCenter: wave.verticalCenter
                width: 2
                height: 2 + 2 * Math.round(card.level(index / wave.bars) * (wave.height - 2) / 2)
                color: card.sample[2]
            }
        }
    }
}
