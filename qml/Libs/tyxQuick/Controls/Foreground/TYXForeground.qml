import QtQuick 2.12
import "../private"

// Holds the open menus and dialogs of a TYXMainWindow. The newest lies on top and has the focus, but a child
// that declares a property `alwaysOnTop` stays above all.
Item {
    id: foreground

    property int _knownChildren: 0

    function _focusLastChild() {
        if (children.length > 0)
            children[children.length - 1].forceActiveFocus()
    }

    anchors.fill: parent

    onChildrenChanged: {
        const added = children.length > _knownChildren
        _knownChildren = children.length
        if (added)
            arrival.target = children[children.length - 1]
        else
            _focusLastChild()
        for (let i = 0; i < children.length; ++i)
            children[i].z = "alwaysOnTop" in children[i] ? children.length + 1 : i
    }

    // A new child is announced halfway through its move, and would lose the focus again in the other half.
    SignalLink {
        id: arrival
        name: "parentChanged"
        onFired: foreground._focusLastChild()
    }
}
