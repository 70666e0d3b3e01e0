import QtQuick 2.12
import tyxQuick 1.0
import "../artwork"
import "../look"

// Four SVG files, scaled, recoloured and moved by TYXSvgItem and TYXSvgNode.
Item {
    id: page

    property string transport: "Play"
    property real tapePosition: 0.3
    property real programme: 0.58
    property color tint: Theme.accent

    readonly property real tapeSpeed: ({ Rewind: -8, Stop: 0, Play: 1, Record: 1 })[transport]

    Behavior on tint { ColorAnimation { duration: 250 } }

    Timer {
        interval: 16
        repeat: true
        running: page.tapeSpeed !== 0
        onTriggered: {
            page.tapePosition = Math.max(0, Math.min(1, page.tapePosition + page.tapeSpeed / 6000))
            var beat = page.tapePosition * 700
            page.programme = 0.56 + 0.12 * Math.sin(beat) + 0.08 * Math.sin(2.7 * beat)
            if (page.tapePosition === 0 || page.tapePosition === 1)
                page.transport = "Stop"
        }
    }

    Panel {
        id: level
        width: 624
        height: 432
        title: "Programme level"
        note: "Drag across the meter"

        LevelMeter {
            anchors.centerIn: parent
            width: 588
            level: finger.pressed ? Math.max(0, Math.min(1, finger.mouseX / width))
                                  : page.tapeSpeed === 1 ? page.programme : 0

            Behavior on level { SpringAnimation { spring: 6; damping: 0.4; epsilon: 0.001 } }

            MouseArea {
                id: finger
                anchors.fill: parent
            }
        }
    }

    Panel {
        anchors { left: level.right; leftMargin: Theme.gap; right: parent.right; bottom: level.bottom; top: level.top }
        title: "Transport"
        note: "TYXSvgNode"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 12

            Reel { width: 180; angle: -9000 * page.tapePosition; load: 1 - page.tapePosition; tint: page.tint }
            Reel { width: 180; angle: -12000 * page.tapePosition; load: page.tapePosition; tint: page.tint }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 228
            font.pixelSize: 40
            text: Qt.formatTime(new Date(2000, 0, 1, 0, 0, 96 * page.tapePosition), "hh:mm:ss")
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 14

            Repeater {
                model: ["Rewind", "Stop", "Play", "Record"]

                TransportKey {
                    symbol: modelData
                    lit: page.transport === symbol
                    light: symbol === "Record" ? Theme.danger : page.tint
                    onPressed: page.transport = symbol
                }
            }
        }
    }

    Panel {
        anchors { fill: parent; topMargin: level.height + Theme.gap }
        title: "One drawing, any size, any colour"
        note: "All eight share the same textures"

        Row {
            spacing: 12

            Repeater {
                model: [Theme.accent, Theme.cool, Theme.good, Theme.danger]

                Rectangle {
                    width: 44
                    height: 44
                    radius: Theme.radius
                    color: modelData
                    border { color: Theme.text; width: Qt.colorEqual(color, page.tint) ? 3 : 0 }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.tint = modelData
                    }
                }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 30

            Repeater {
                model: [24, 32, 48, 64, 96, 128, 172, 240]

                TYXSvgItem {
                    anchors.bottom: parent ? parent.bottom : undefined
                    width: modelData
                    height: modelData
                    source: "../artwork/microphone.svg"

                    TYXSvgNode { nodeId: "Badge"; strokeColor: page.tint }
                    TYXSvgNode { nodeId: "Band"; fillColor: page.tint }
                    TYXSvgNode { nodeId: "Waves"; strokeColor: page.tint; opacity: page.tapeSpeed === 1 ? 1 : 0.25 }

                    Caption {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 8 }
                        text: modelData
                    }
                }
            }
        }
    }
}
