import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"
import "../studio"

// The context menu of a channel strip.
TYXContext {
    id: area

    property Channel channel

    openMode: openModes.rightButtonClick | openModes.leftButtonDoubleClick
    hoverEnabled: false

    TYXForegroundLayerMenu {
        menuOrigin: area.pressedPos
        content: TYXForegroundLayerMenuContent {
            id: popup

            width: 188
            height: 144

            PopupBackground { anchors.fill: parent }

            Column {
                x: 8
                y: 4

                Caption { height: 44; leftPadding: 12; text: area.channel.label.translator.string; color: Theme.accent }

                Key {
                    width: 172
                    text: "Fader to 0 dB"
                    onClicked: {
                        area.channel.level.translator.unnormalized = 0
                        popup.delayedClose()
                    }
                }

                Key {
                    width: 172
                    text: "Reset channel"
                    onClicked: {
                        area.channel.reset()
                        popup.delayedClose()
                    }
                }
            }
        }
    }
}
