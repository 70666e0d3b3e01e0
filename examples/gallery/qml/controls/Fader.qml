import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXSlider, upright or lying, whose cap shows the value.
TYXSlider {
    id: fader

    property color tint: Theme.text
    readonly property size capSize: horizontal ? Qt.size(76, 28) : Qt.size(width, 30)

    // Lying, it rises to the right. Either way the cap keeps pace with the pointer.
    inverted: horizontal
    resolution: 1 / Math.max(1, horizontal ? width - capSize.width : height - capSize.height)

    TYXCenteredBackgroundLayer {
        content: Component {
            Rectangle {
                width: fader.horizontal ? fader.width : 6
                height: fader.horizontal ? 6 : fader.height
                radius: 3
                color: Theme.well
            }
        }
    }

    Component {
        id: cap

        Rectangle {
            width: fader.capSize.width
            height: fader.capSize.height
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0; color: fader.tint }
                GradientStop { position: 1; color: Qt.darker(fader.tint, fader.pressed ? 1.1 : 1.4) }
            }
        }
    }

    TYXSliderSoftHandleLayer { content: cap }
    TYXSliderHandleLayer { content: cap }
    TYXSliderValueHandleLayer {
        width: fader.capSize.width
        height: fader.capSize.height
        onLoaded: item.font.pixelSize = 12
    }

    Hint {
        title: "Fader"
        text: "A TYXSlider. Drag anywhere on it; hold Control for fine steps."
        shortcut: "Double click: reset"
    }
}
