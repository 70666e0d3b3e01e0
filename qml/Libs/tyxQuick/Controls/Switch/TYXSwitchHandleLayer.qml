import QtQuick 2.12
import "../private/Values.js" as Values

// The handle of a TYXSwitch, which must be its parent. It slides to the current section.
//
//     TYXSwitchHandleLayer { content: Component { Rectangle { width: 36; height: 28 } } }
Item {
    id: handle

    // The component to show, at its own size.
    property var content
    property bool isFirst: _section === 0
    property bool isLast: _section === _sections - 1

    readonly property int _sections: Math.max(1, Values.member(parent, "sections", 1))
    readonly property int _section: Values.member(parent, "currentSection", 0)
    // Counted from the left.
    readonly property int _place: Values.member(parent, "inverse", false) ? _sections - (_section + 1) : _section

    x: _place * width
    width: parent ? parent.width / _sections : 0
    height: parent ? parent.height : 0

    Behavior on x {
        NumberAnimation { duration: 75; easing.type: Easing.InQuad; alwaysRunToEnd: true }
    }

    Loader {
        readonly property real gap: Values.member(handle.parent, "handleOffset", 0)

        x: handle.isFirst ? gap : handle.isLast ? handle.width - width - gap : (handle.width - width) / 2
        anchors.verticalCenter: handle.verticalCenter
        sourceComponent: handle.content
    }
}
