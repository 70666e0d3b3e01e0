import QtQuick 2.12
import "../private/Values.js" as Values

// Toggles, holds or triggers, whichever suits the type of its property.
//
//     TYXAutoButton { prop: assignableKey }
TYXButton {
    // Toggles a two-state property on the press instead of the click.
    property bool toggleOnPressed: false

    function _toggle(mouse) {
        const chosen = internal.pressedProp
        if (mouse.button === Qt.LeftButton && chosen && chosen.translatorType === Values.TwoState)
            Values.toggle(chosen)
    }

    objectName: "TYXAutoButton"

    onPressed: {
        selectPropertyFromMouseEvent(mouse)
        const chosen = internal.pressedProp
        if (!chosen)
            return
        switch (chosen.translatorType) {
        case Values.Integer:
            _hold("value", 1.0, 0.0)
            break
        case Values.TwoState:
            if (toggleOnPressed)
                _toggle(mouse)
            break
        case Values.ActionHold:
            _hold("state", true, false)
            break
        case Values.ActionTrigger:
            Values.write(chosen, "state", true)
            break
        default:
            console.log("TYXAutoButton does not yet support type", chosen.translatorType)
        }
    }
    onClicked: if (!toggleOnPressed) _toggle(mouse)
}
