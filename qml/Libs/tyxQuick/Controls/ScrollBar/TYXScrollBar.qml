import QtQuick 2.12
import "../private/Values.js" as Values

// A scroll bar for any Flickable. It is hidden while there is nothing to scroll.
//
//     TYXScrollBar {
//         width: 10; height: list.height
//         delegate: list
//         TYXScrollBarHandleLayer { content: Component { Rectangle { color: "gray" } } }
//     }
MouseArea {
    id: bar

    // The view to scroll.
    property Flickable delegate
    property int orientation: Qt.Vertical
    // The gap between the handle and the bar's edges.
    property real margin: 1
    property real minimumHandleSize: 20
    // Insets of the area by which the handle is dragged; negative ones enlarge it.
    property real horizontalHandleDragMargin: 0
    property real verticalHandleDragMargin: 0
    property bool handleEnabled: enabled

    property alias handleObject: handle
    property bool dragging: grip.pressed

    function snapToBoundaries(leftBoundary, leftBoundaryThreshold, value, rightBoundary, rightBoundaryThreshold) {
        if (value < leftBoundaryThreshold)
            return leftBoundary
        return value > rightBoundaryThreshold ? rightBoundary : value
    }

    // Both put the middle of the handle there. With `snap`, a place within one bar's thickness of an end is that end.
    function setContentYFromMousePosition(y, snap) {
        if (delegate)
            axis.scrollToY(axis.shareAt(y, snap, height, width) * (delegate.contentHeight - delegate.height))
    }

    function setContentXFromMousePosition(x, snap) {
        if (delegate)
            axis.scrollToX(axis.shareAt(x, snap, width, height) * (delegate.contentWidth - delegate.width))
    }

    hoverEnabled: true
    visible: axis.ratio >= 0 && axis.ratio < 1

    onClicked: {
        if (axis.vertical)
            setContentYFromMousePosition(mouseY, true)
        else
            setContentXFromMousePosition(mouseX, true)
    }
    onWheel: {
        if (!delegate)
            return
        if (axis.vertical)
            axis.scrollToY(delegate.contentY - delegate.originY - wheel.angleDelta.y)
        else
            axis.scrollToX(delegate.contentX - delegate.originX - wheel.angleDelta.x)
    }

    // The handle follows the view, except while it is dragged: then it starts where it was and leads.
    states: [
        State {
            name: "VerticalFollowingDelegate"
            extend: "VerticalLayout"
            when: axis.vertical && !bar.dragging
            PropertyChanges { target: handle; y: axis.handlePosition }
        },
        State {
            name: "HorizontalFollowingDelegate"
            extend: "HorizontalLayout"
            when: !axis.vertical && !bar.dragging
            PropertyChanges { target: handle; x: axis.handlePosition }
        },
        State {
            name: "VerticalLayout"
            when: axis.vertical
            PropertyChanges { target: handle; explicit: true; y: axis.handlePosition }
        },
        State {
            name: "HorizontalLayout"
            when: !axis.vertical
            PropertyChanges { target: handle; explicit: true; x: axis.handlePosition }
        }
    ]

    // The measures along the bar, whichever way it lies.
    QtObject {
        id: axis

        readonly property bool vertical: bar.orientation === Qt.Vertical
        readonly property QtObject area: bar.delegate ? bar.delegate.visibleArea : null
        readonly property real extent: Values.member(bar.delegate, vertical ? "contentHeight" : "contentWidth", 0)
        // The share of the content that is in view.
        readonly property real ratio: extent > 0 ? Values.member(area, vertical ? "heightRatio" : "widthRatio", 1) : 1
        readonly property real trackLength: (vertical ? bar.height : bar.width) - 2 * bar.margin
        readonly property real handleLength: Math.max(bar.minimumHandleSize, Math.min(ratio, 1) * trackLength)
        readonly property real handlePosition: {
            const share = ratio < 1 ? Values.member(area, vertical ? "yPosition" : "xPosition", 0) / (1 - ratio) : 0
            return bar.margin + (vertical ? Values.clamp(share, 0, 1) : share) * handle.dragSpace
        }

        function shareAt(position, snap, length, thickness) {
            if (snap)
                position = bar.snapToBoundaries(0, thickness, position, length, length - thickness)
            return handle.dragSpace > 0 ? Values.clamp((position - handle.offset) / handle.dragSpace, 0, 1) : 0
        }

        // Distances count from the view's origin, which is not 0 in a list with a header or with removed rows.
        function scrollToY(distance) {
            const view = bar.delegate
            view.contentY = view.originY + Values.clamp(distance, 0, view.contentHeight - view.height)
        }

        function scrollToX(distance) {
            const view = bar.delegate
            view.contentX = view.originX + Values.clamp(distance, 0, view.contentWidth - view.width)
        }
    }

    Item {
        id: handle

        // From the bar's start to the middle of the handle at rest, and how far the handle can travel.
        property real offset: axis.handleLength / 2 + bar.margin
        property real dragSpace: axis.trackLength - axis.handleLength

        x: bar.margin
        y: bar.margin
        width: axis.vertical ? bar.width - 2 * bar.margin : axis.handleLength
        height: axis.vertical ? axis.handleLength : bar.height - 2 * bar.margin

        onYChanged: if (bar.dragging && axis.vertical) bar.setContentYFromMousePosition(y + height / 2, false)
        onXChanged: if (bar.dragging && !axis.vertical) bar.setContentXFromMousePosition(x + width / 2, false)

        MouseArea {
            id: grip
            anchors {
                fill: parent
                leftMargin: bar.horizontalHandleDragMargin
                rightMargin: bar.horizontalHandleDragMargin
                topMargin: bar.verticalHandleDragMargin
                bottomMargin: bar.verticalHandleDragMargin
            }
            enabled: bar.handleEnabled
            drag {
                target: handle
                axis: axis.vertical ? Drag.YAxis : Drag.XAxis
                minimumX: bar.margin
                maximumX: bar.margin + handle.dragSpace
                minimumY: bar.margin
                maximumY: bar.margin + handle.dragSpace
            }
        }
    }
}
