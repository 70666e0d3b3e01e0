import QtQuick 2.12
import "../../private"
import "../../private/Values.js" as Values

// The base of the layers that draw a TYXButton, which must be their parent. A kind of layer replaces
// setState() and setFlashState().
Loader {
    id: buttonLayer

    // A component or an object, depending on the kind.
    property var content
    // Sets the loaded item's `mirror`. It is never taken back.
    property bool mirrorContent: false
    // The last state that was applied.
    property string currentButtonState
    // True while a kind shows flash looks in place of the state's.
    property bool handleFlashState: false

    function setState(newState) {}
    function setFlashState(newFlashState) {}

    // A kind whose items result from states turns this off: asking again would replace a hover state at once.
    property bool _itemNeedsState: true

    // The name under which content offers a look: "up" is the component `up` or the colour `upColor`.
    // Both give undefined where the look is to stay as it is.
    function _lookFor(buttonState) {
        const looks = { Up: "up", Down: "down", HoverOnUp: "upHover", HoverOnDown: "downHover", Inactive: "inactive" }
        return looks[buttonState]
    }

    function _flashLookFor(flashState) {
        const betweenFlashes = { Up: "up", Down: "down", HoverOnUp: "up", HoverOnDown: "down" }
        return flashState === "Flashing" ? "flash" : betweenFlashes[currentButtonState]
    }

    function _mirror() {
        if (item && mirrorContent && "mirror" in item)
            item.mirror = true
    }

    function _requestState() {
        if (parent && parent.setButtonState)
            parent.setButtonState()
        _showFlash()
    }

    // The button's flash signal may have come before `handleFlashState` followed, or before there was an item.
    function _showFlash() {
        if (handleFlashState)
            setFlashState(Values.member(parent, "flashing", false) ? "Flashing" : "NotFlashing")
    }

    objectName: "TYXBasicButtonLayer"

    onItemChanged: {
        _mirror()
        if (item && _itemNeedsState)
            _requestState()
    }
    onMirrorContentChanged: _mirror()
    onHandleFlashStateChanged: {
        if (handleFlashState)
            _showFlash()
        else
            setState(currentButtonState)
    }
    Component.onCompleted: _requestState()

    SignalLink {
        target: buttonLayer.parent
        name: "buttonStateChanged"
        onFired: buttonLayer.setState(argument)
    }

    SignalLink {
        target: buttonLayer.parent
        name: "buttonFlashStateChanged"
        onFired: buttonLayer.setFlashState(argument)
    }
}
