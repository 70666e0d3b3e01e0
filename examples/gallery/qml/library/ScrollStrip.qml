import QtQuick 2.12
import "../look"

// A scroll bar wide enough for a finger: dragging the tree itself does not scroll it.
MouseArea {
    id: strip

    property Flickable view

    readonly property real range: Math.max(0, view.contentHeight - view.height)
    readonly property real travel: height - handle.height

    function follow(y) {
        view.contentY = range * Math.max(0, Math.min(1, (y - handle.height / 2) / travel))
    }

    width: 36
    visible: range > 0
    onPressed: follow(mouse.y)
    onPositionChanged: follow(mouse.y)

    Rectangle {
        id: handle
        anchors.horizontalCenter: strip.horizontalCenter
        y: strip.travel * strip.view.contentY / Math.max(1, strip.range)
        width: 10
        height: Math.max(48, strip.height * strip.view.visibleArea.heightRatio)
        radius: width / 2
        color: strip.pressed ? Theme.accent : Theme.line
    }
}
