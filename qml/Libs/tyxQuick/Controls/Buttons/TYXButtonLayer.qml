import QtQuick 2.12
import "Basic"
import "../private/Values.js" as Values

// Loads one item and sets its `color` by the button's state.
//
//     TYXButtonLayer {
//         content: Component {
//             Rectangle {
//                 property color upColor: "gray"
//                 property color downColor: "orange"
//                 property color upHoverColor: "silver"
//                 property color downHoverColor: "gold"
//                 property color inactiveColor: "black"
//                 property color flashColor: "red" // optional
//             }
//         }
//     }
TYXBasicButtonLayer {
    function setState(newState) {
        if (!item || item.color === undefined)
            return
        currentButtonState = newState
        if (!handleFlashState)
            _show(_lookFor(newState))
    }

    function setFlashState(newFlashState) {
        if (handleFlashState)
            _show(_flashLookFor(newFlashState))
    }

    function _show(look) {
        const color = look && Values.member(item, look + "Color", null)
        if (color)
            item.color = color
    }

    objectName: "TYXSvgButtonLayer"
    anchors.fill: parent
    sourceComponent: content
    handleFlashState: !!Values.member(item, "flashColor", null) && Values.member(parent, "flashState", false)
}
