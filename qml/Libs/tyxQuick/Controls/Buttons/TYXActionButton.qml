import QtQuick 2.12
import "../private/Values.js" as Values

// Triggers an action as soon as it is pressed.
//
//     TYXActionButton { prop: setMarker }
TYXButton {
    objectName: "TYXActionButton"

    onPressed: {
        selectPropertyFromMouseEvent(mouse)
        Values.write(internal.pressedProp, "state", true)
    }
}
