import QtQuick 2.12
import "../private/Values.js" as Values

// The handle of a TYXSlider, which must be its parent. It has the size of its content.
//
//     TYXSliderHandleLayer { content: Component { Rectangle { width: 36; height: 20 } } }
Loader {
    id: handle

    // The component to show.
    property var content
    // Where the handle stands: 1 at the top or the left, 0 at the other end.
    property real handleValue: Values.member(parent, "value", 0)

    readonly property real _freeWidth: parent ? parent.width - width : 0
    readonly property real _freeHeight: parent ? parent.height - height : 0

    function _along(freeLength) {
        const border = 1
        return border + (1 - handleValue) * (freeLength - 2 * border)
    }

    objectName: "TYXSliderHandleLayer"
    sourceComponent: content
    x: state === "Vertical" ? _freeWidth / 2 : _along(_freeWidth)
    y: state === "Vertical" ? _along(_freeHeight) : _freeHeight / 2
    z: 2
    opacity: Values.member(parent, "enabled", true) ? 1 : 0.3

    states: State {
        name: "Vertical"
        when: !Values.member(handle.parent, "horizontal", true)
    }
}
