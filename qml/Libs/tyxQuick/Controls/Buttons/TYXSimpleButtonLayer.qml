import QtQuick 2.12
import "Basic"

// Fills the button with a component that looks the same in every state. It is loaded with the first state.
//
//     TYXSimpleButtonLayer { content: frame }
TYXBasicButtonLayer {
    function setState(newState) {
        if (!content)
            return
        currentButtonState = newState
        if (!sourceComponent)
            sourceComponent = content
    }

    objectName: "TYXButtonLayer"
    anchors.fill: parent
}
