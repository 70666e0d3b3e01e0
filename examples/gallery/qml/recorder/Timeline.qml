import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"

// The waveform of a Deck's take with its markers and its play head.
Item {
    id: timeline

    property Deck deck
    readonly property int second: deck.position

    function xOf(seconds) {
        return 8 + (width - 16) * seconds / deck.length
    }

    Well {}

    // Hundreds of bars that seldom change are drawn once, into a texture.
    TYXCacheItem {
        anchors.fill: parent
        useCache: true

        Item {
            anchors.fill: parent

            Repeater {
                model: timeline.deck.length

                Rectangle {
                    readonly property real loudness: (0.6 + 0.4 * Math.sin(index / 13 - 1.5) * Math.cos(index / 47))
                                                     * (0.45 + 0.55 * Math.abs(Math.sin(index * index)))

                    x: Math.round(timeline.xOf(index))
                    y: (timeline.height + 16 - height) / 2
                    width: 2
                    height: timeline.deck.erased ? 2 : 2 + (timeline.height - 44) * loudness
                    color: index > timeline.second ? Qt.darker(Theme.cool, 2.4) : Theme.cool
                }
            }
        }
    }

    Repeater {
        model: timeline.deck.markers

        Label { x: timeline.xOf(modelData) - width / 2; y: 2; text: "▼"; color: Theme.accent }
    }

    Rectangle {
        x: timeline.xOf(timeline.deck.position) - 1
        y: 1
        width: 2
        height: timeline.height - 2
        color: timeline.deck.armed ? Theme.danger : Theme.text
    }
}
