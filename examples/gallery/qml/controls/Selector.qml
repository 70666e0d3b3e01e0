import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXSwitch with the entries of its list written on it.
TYXSwitch {
    id: selector

    property color tint: Theme.cool

    height: 40
    handleOffset: 3

    Well {}
    Hint { title: "Switch"; text: "A TYXSwitch. Click a section, or slide the handle." }

    TYXSwitchHandleLayer {
        content: Component {
            Rectangle {
                width: selector.width / selector.sections - 6
                height: selector.height - 6
                radius: 4
                color: selector.tint
            }
        }
    }

    Repeater {
        model: selector.prop.translator.entries

        Label {
            x: index * width
            width: selector.width / selector.sections
            height: selector.height
            text: modelData
            color: index === selector.currentSection ? Theme.well : Theme.dimText
            font { pixelSize: 13; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
