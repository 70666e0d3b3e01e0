import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// The head of one column: tap it to sort, drag it to move the column, drag its right edge to resize it.
Rectangle {
    id: title

    property TYXColumnView view
    property TYXColumnViewColumn column

    signal tapped()

    function dropAt(contentX) {
        for (var i = 0; i < view.columnCount; ++i) {
            var other = view.columns[i]
            if (other.visible && contentX >= other.xPosition && contentX < other.xPosition + other.width)
                return view.moveColumn(column.index, other.index, false)
        }
    }

    x: (column.moving ? column.dragXPosition : column.xPosition) - view.contentX
    z: column.moving ? 1 : 0
    width: column.width
    visible: column.visible
    color: column.moving || grip.pressed ? Theme.line : Theme.raised

    Caption {
        anchors { fill: title; leftMargin: 12; rightMargin: 12 }
        horizontalAlignment: title.column.horizontalAlignment
        text: title.column.title + (!title.column.sorted ? "" : title.column.sortOrder === Qt.AscendingOrder ? " ▲" : " ▼")
        color: title.column.sorted ? Theme.accent : Theme.dimText
    }

    MouseArea {
        id: grip

        property real heldAt

        anchors.fill: title
        onPressed: heldAt = mouse.x
        onPositionChanged: {
            if (!title.column.moving && Math.abs(mouse.x - heldAt) < 10)
                return
            title.column.dragXPosition = title.x + title.view.contentX + mouse.x - heldAt
            title.column.moving = true
        }
        onReleased: {
            if (title.column.moving)
                title.dropAt(title.column.dragXPosition + heldAt)
            else if (containsMouse)
                title.tapped()
            title.column.moving = false
        }
        onCanceled: title.column.moving = false
    }

    MouseArea {
        id: edge

        property real heldAt

        anchors.right: title.right
        width: 20
        height: title.height
        cursorShape: Qt.SplitHCursor
        onPressed: heldAt = mouse.x
        onPressedChanged: title.view.header.resizingColumn = pressed
        onPositionChanged: title.column.width += mouse.x - heldAt
        onDoubleClicked: title.column.resetWidth()

        Rectangle {
            anchors { right: edge.right; verticalCenter: edge.verticalCenter }
            width: edge.pressed ? 3 : 1
            height: 20
            color: edge.pressed ? Theme.accent : Qt.lighter(Theme.line, 1.5)
        }
    }
}
