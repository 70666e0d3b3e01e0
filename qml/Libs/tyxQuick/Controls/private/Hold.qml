import QtQuick 2.12
import "Values.js" as Values

// Keeps a member of a translator on until it is released or destroyed. It remembers the translator rather than
// the handle, which the host may bind to something else in the meantime.
QtObject {
    property var _translator: null
    property string _member
    property var _offValue

    function press(handle, member, onValue, offValue) {
        release()
        _translator = Values.translator(handle)
        _member = member
        _offValue = offValue
        Values.write(handle, member, onValue)
    }

    function release() {
        const translator = _translator
        _translator = null
        if (translator)
            translator[_member] = _offValue
    }

    Component.onDestruction: release()
}
