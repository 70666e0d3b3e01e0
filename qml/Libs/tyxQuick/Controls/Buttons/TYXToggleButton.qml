import QtQuick 2.12
import "../private/Values.js" as Values

// Switches a state on and off.
//
//     TYXToggleButton { prop: mute }
TYXButton {
    // Toggles on the press instead of the click.
    property bool toggleOnPressed: false

    function _toggle(mouse) {
        selectPropertyFromMouseEvent(mouse)
        Values.toggle(internal.pressedProp)
    }

    objectName: "TYXToggleButton"

    onPressed: if (toggleOnPressed) _toggle(mouse)
    onClicked: if (!toggleOnPressed) _toggle(mouse)
}
