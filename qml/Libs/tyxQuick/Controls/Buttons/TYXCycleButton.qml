import QtQuick 2.12
import "../private/Values.js" as Values

// Steps round the entries of a list: forward with the left mouse button, back with the right one.
//
//     TYXCycleButton {
//         prop: clockSource
//         TYXCenteredTextLayer {}
//     }
TYXButton {
    objectName: "TYXCycleButton"
    acceptedButtons: Qt.LeftButton | Qt.RightButton

    onClicked: {
        selectPropertyFromMouseEvent(mouse)
        const chosen = internal.pressedProp
        const last = Values.translated(chosen, "numEntries", 0) - 1
        const index = Values.translated(chosen, "index", 0)
        if (last < 0)
            return
        if (mouse.button === Qt.LeftButton)
            Values.write(chosen, "index", index < last ? index + 1 : 0)
        else
            Values.write(chosen, "index", index > 0 ? index - 1 : last)
    }
}
