import QtQuick 2.12
import "../private/Values.js" as Values

// Triggers an action when it is clicked, so that sliding off the button still calls the action off.
//
//     TYXClickActionButton { prop: deleteTake }
TYXButton {
    objectName: "TYXActionButton"

    onClicked: {
        selectPropertyFromMouseEvent(mouse)
        Values.write(internal.pressedProp, "state", true)
    }
}
