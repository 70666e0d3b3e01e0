import QtQuick 2.12

// Passes on one signal of another object, with its first argument.
//
// It stands in for Connections, which has no form that suits both Qt 5.12 and Qt 5.15: the one does not know
// handlers written as functions, and the other warns about handlers written as properties.
QtObject {
    // May be null, or lack the signal.
    property QtObject target
    property string name

    signal fired(var argument)

    property QtObject _sender

    function _relay(argument) {
        fired(argument)
    }

    function _listenTo(sender) {
        if (_sender)
            _sender[name].disconnect(_relay)
        _sender = sender && sender[name] ? sender : null
        if (_sender)
            _sender[name].connect(_relay)
    }

    onTargetChanged: _listenTo(target)
    Component.onDestruction: _listenTo(null)
}
