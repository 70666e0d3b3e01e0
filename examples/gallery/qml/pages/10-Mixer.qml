import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../controls"
import "../look"
import "../mixer"
import "../studio"

// Knobs, faders, meters and keys, all bound to the properties of studio/Studio.qml.
Item {
    Band {}

    QObjProperty { id: monitor; ContinuousTranslator { maximum: 100; defaultValue: 62; decimals: 0; unit: "%" } }
    QObjProperty { id: speakers; ListTranslator { entries: ["Near field", "Far field", "Headphones"] } }
    QObjProperty { id: talkback; HoldTranslator {} }

    Panel {
        id: inputs
        width: 868
        height: parent.height
        title: "Inputs"
        note: "Right-click or double-tap a strip for its menu"

        Row {
            spacing: 12

            Repeater {
                model: Studio.channels.length

                ChannelStrip {
                    width: 94
                    height: inputs.height - 56
                    channel: Studio.channels[index]
                    tint: index < 3 ? Theme.accent : index < 6 ? Theme.cool : Theme.good
                }
            }
        }
    }

    Panel {
        anchors { fill: parent; leftMargin: inputs.width + Theme.gap }
        title: "Main"

        Dial { width: parent.width; y: 12; size: 112; title: "Monitor"; prop: monitor }

        TYXCycleButton {
            y: 220
            width: parent.width
            height: 40
            prop: speakers

            KeyCap { tint: Theme.line }
            TYXCenteredTextLayer { color: Theme.text; font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
            Hint { title: "Speakers"; text: "A TYXCycleButton steps through a list."; shortcut: "Right click: back" }
        }

        TYXHoldButton {
            y: 270
            width: parent.width
            height: 40
            prop: talkback

            KeyFace { text: "Talkback"; tint: Theme.good }
            Hint { title: "Talkback"; text: "A TYXHoldButton is on for as long as it is held." }
        }

        Fader {
            id: mainFader
            anchors { top: parent.top; topMargin: 330; bottom: parent.bottom }
            width: 72
            tint: Theme.accent
            prop: Studio.mainLevel
        }

        Meter { x: 90; y: mainFader.y; width: 16; height: mainFader.height; pVolume: Studio.leftMeter }
        Meter { x: 110; y: mainFader.y; width: 16; height: mainFader.height; pVolume: Studio.rightMeter }
    }
}
