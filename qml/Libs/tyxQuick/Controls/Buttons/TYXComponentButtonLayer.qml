import QtQuick 2.12
import "Basic"
import "../private/Values.js" as Values

// Loads a component of its own for each state of the button.
//
//     TYXComponentButtonLayer {
//         content: QtObject {
//             property Component up: Image { source: "up.png" }
//             // and down, upHover, downHover, inactive and, optionally, flash
//         }
//     }
TYXBasicButtonLayer {
    function setState(newState) {
        if (!content)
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
        if (look)
            sourceComponent = Values.member(content, look, null)
    }

    objectName: "TYXButtonLayer"
    anchors.fill: parent
    handleFlashState: !!Values.member(content, "flash", null) && Values.member(parent, "flashState", false)
    _itemNeedsState: false

    onContentChanged: _requestState()
}
