import QtQuick 2.12
import "../private"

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
        hold.press(internal.pressedProp, "state", true, false)
    }
    onReleased: hold.release()
    onCanceled: hold.release()

    Hold { id: hold }
}
