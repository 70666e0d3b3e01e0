import QtQuick 2.12

// Keeps a state on for as long as it is held.
//
//     TYXHoldButton {
//         prop: talkback
//         TYXButtonLayer { content: keyCap }
//     }
TYXButton {
    objectName: "TYXHoldButton"

    onPressed: {
        selectPropertyFromMouseEvent(mouse)
        _hold("state", true, false)
    }
}
