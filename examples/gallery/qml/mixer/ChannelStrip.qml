import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"
import "../studio"

// One channel of the mixer, from its name down to its fader.
Item {
    id: strip

    property Channel channel
    property color tint

    StripMenu { anchors.fill: parent; channel: strip.channel }

    Rectangle { width: strip.width; height: 4; radius: 2; color: strip.tint }

    Column {
        id: controls
        y: 12
        spacing: 10

        Field {
            width: strip.width
            height: 32
            prop: strip.channel.label
            leftPadding: 0
            rightPadding: 0
            maximumLength: 9
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 13
            clip: true
        }

        Dial { width: strip.width; title: "Gain"; prop: strip.channel.gain; tint: strip.tint }
        Dial { width: strip.width; title: "Pan"; prop: strip.channel.pan; tint: strip.tint; size: 52 }

        Row {
            spacing: 6

            TYXToggleButton {
                width: (strip.width - 6) / 2
                height: 40
                prop: strip.channel.mute
                shiftProp: strip.channel.solo

                KeyFace { text: "M"; tint: Theme.danger }
                Hint { title: "Mute"; text: "A TYXToggleButton with a second property."; shortcut: "Shift+click: solo" }
            }

            TYXAutoButton {
                width: (strip.width - 6) / 2
                height: 40
                prop: strip.channel.solo

                KeyFace { text: "S" }
                Hint { title: "Solo"; text: "A TYXAutoButton: it toggles because its property has two states." }
            }
        }
    }

    Fader {
        id: fader
        anchors { top: controls.bottom; topMargin: 20; bottom: strip.bottom }
        x: 6
        width: 52
        prop: strip.channel.level
    }

    Meter {
        anchors { top: fader.top; bottom: fader.bottom; right: strip.right; rightMargin: 10 }
        pVolume: strip.channel.meter
        opacity: strip.channel.isAudible(Studio.anySolo) ? 1 : 0.3
    }
}
