import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../private"
import "../private/Values.js" as Values

// The base of all buttons. It works out a state from its properties and the pointer and reports it to its
// layers, which draw it. It writes nothing to the host: that is what its kinds add.
//
//     TYXButton {
//         prop: mute
//         onClicked: console.log("clicked")
//         TYXButtonLayer { content: keyCap }
//     }
TYXMouseArea {
    id: button

    property QObjProperty prop
    // Take the place of `prop` for a press with Shift alone or Alt alone.
    property QObjProperty shiftProp
    property QObjProperty altProp
    // Takes the place of `prop` for the look.
    property QObjProperty stateProp
    // A disabled button goes on showing Up or Down instead of Inactive.
    property bool keepButtonStateWhenDisabled: false

    property bool buttonActive: Values.translated(stateProp, "state", Values.translated(prop, "state", false))
    property bool statePropFlashState: Values.translated(stateProp, "flashing", false)
    // Whether the host asks for flashing, and whether the flash shows; bind `flashing` to a clock to blink.
    property bool flashState: statePropFlashState || Values.translated(prop, "flashing", false)
    property bool flashing: flashState

    property QtObject internal: QtObject {
        // The property that the current press acts on.
        property QObjProperty pressedProp
    }

    // "Up", "Down", "HoverOnUp", "HoverOnDown" or "Inactive". `handleContentOpacity` is true while a disabled
    // button keeps its state, so that a layer can dim itself.
    signal buttonStateChanged(string newState, bool handleContentOpacity)
    // "Flashing" or "NotFlashing".
    signal buttonFlashStateChanged(string newFlashState)

    function selectPropertyFromMouseEvent(mouse) {
        if (mouse.modifiers === Qt.ShiftModifier && Values.translator(shiftProp))
            internal.pressedProp = shiftProp
        else if (mouse.modifiers === Qt.AltModifier && Values.translator(altProp))
            internal.pressedProp = altProp
        else
            internal.pressedProp = prop
    }

    function setButtonState(hover) {
        if (!enabled && !keepButtonStateWhenDisabled)
            buttonStateChanged("Inactive", false)
        else if (hover && !pressed)
            buttonStateChanged(buttonActive ? "HoverOnDown" : "HoverOnUp", !enabled)
        else
            buttonStateChanged(buttonActive || pressed ? "Down" : "Up", !enabled)
    }

    // For kinds: keeps a member of the chosen translator on until the press ends, however it ends. The translator
    // is remembered rather than its handle, which the host may bind to something else in the meantime.
    function _hold(member, onValue, offValue) {
        _letGo()
        const translator = Values.translator(internal.pressedProp)
        if (!translator)
            return
        _endOfHold = () => { translator[member] = offValue }
        translator[member] = onValue
    }

    function _letGo() {
        const end = _endOfHold
        _endOfHold = null
        if (end)
            end()
    }

    function _endPress() {
        setButtonState()
        _letGo()
    }

    property var _endOfHold: null

    objectName: "TYXButton"
    enabled: Values.translated(prop, "editable", false)
    hoverEnabled: enabled

    onPressed: {
        forceActiveFocus()
        setButtonState()
    }
    onReleased: _endPress()
    onCanceled: _endPress()
    onClicked: setButtonState()
    onEntered: setButtonState(true)
    onExited: if (!pressed) setButtonState()
    onKeepButtonStateWhenDisabledChanged: setButtonState()
    onEnabledChanged: setButtonState()
    onButtonActiveChanged: setButtonState()
    onFlashingChanged: buttonFlashStateChanged(flashing ? "Flashing" : "NotFlashing")
    Component.onCompleted: setButtonState()
    Component.onDestruction: _letGo()

    SignalLink {
        target: Values.translator(button.shiftProp)
        name: "stateChanged"
        onFired: button.setButtonState()
    }
}
