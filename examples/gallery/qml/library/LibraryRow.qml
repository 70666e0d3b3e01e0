import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// One row of the library's tree. It reads the context properties that TYXTreeView gives a delegate.
Rectangle {
    id: row

    property TYXTreeView view
    property color tint

    readonly property bool isCurrent: view !== null && view.currentIndex === ItemIndex
    readonly property bool isVolume: ItemLevel === 0
    readonly property bool isBranch: ItemHasChildren || unread

    color: isCurrent ? Qt.tint(Theme.well, Qt.rgba(tint.r, tint.g, tint.b, 0.2))
                     : isVolume ? Theme.raised : "transparent"

    Rectangle {
        width: 3
        height: row.height
        color: row.tint
        visible: row.isCurrent || row.isVolume
    }

    Repeater {
        model: ItemLevel

        Rectangle {
            x: 24 + 24 * index
            width: 1
            height: row.height
            color: Theme.line
        }
    }

    Label {
        id: marker
        x: 12 + 24 * ItemLevel
        width: 24
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        text: row.isBranch ? (ItemIsExpanded ? "▼" : "►") : starred ? "★" : "•"
        color: row.isBranch || starred ? row.tint : Theme.dimText
        font.pixelSize: row.isBranch ? 11 : 16
    }

    Label {
        anchors { left: marker.right; right: detailLabel.left; margins: 8 }
        height: row.height
        text: name
        font.bold: row.isVolume
    }

    Label {
        id: detailLabel
        anchors { right: row.right; margins: Theme.gap }
        height: row.height
        text: detail
        color: Theme.dimText
        font.pixelSize: 13
    }

    MouseArea {
        anchors.fill: row
        onClicked: {
            row.view.currentIndex = ItemIndex
            if (row.isBranch)
                row.view.toggleItemAt(ItemIndex)
        }
    }
}
