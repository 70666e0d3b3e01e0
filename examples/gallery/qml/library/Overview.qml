import QtQuick 2.12
import "../look"

// The outline of a recording, made up from its length. Silence for a length of 0.
Rectangle {
    id: overview

    property int seconds
    property color tint

    color: Theme.well
    radius: Theme.radius

    Row {
        id: outline
        anchors.centerIn: overview
        height: 120
        spacing: 2

        Repeater {
            id: bars
            model: 62

            Rectangle {
                readonly property real swell: Math.sqrt(Math.sin(Math.PI * (index + 0.5) / bars.count))
                readonly property real beat: Math.abs(Math.sin(index * index * 0.7 + overview.seconds))

                y: (outline.height - height) / 2
                width: 3
                height: overview.seconds > 0 ? outline.height * swell * (0.3 + 0.7 * beat) : 2
                color: overview.seconds > 0 ? overview.tint : Theme.line
            }
        }
    }
}
