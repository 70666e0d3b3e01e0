import QtQuick 2.12
import tyxQuick 1.0
import GalleryModels 1.0
import "../controls"
import "../library"
import "../look"

// Two models in one tree: the recorder's drive, which can be edited, and a memory card, which is read lazily.
Item {
    id: page

    readonly property var current: tree.currentItemData || { name: "", kind: "", detail: "", seconds: 0 }
    readonly property bool isOnCard: current.kind === "folder" || current.kind === "sample"
    readonly property real keyWidth: 164
    property bool ascending: true

    function select(modelIndex) {
        tree.currentIndex = tree.showModelIndex(modelIndex)
        tree.positionViewAtIndex(tree.currentIndex)
    }

    function recordTake() {
        var index = tree.getModelIndex(tree.currentIndex)
        select(sessions.recordTake(current.kind === "song" ? index : index.parent))
    }

    function turnOrder() {
        ascending = !ascending
        sessions.sortByName(ascending)
        card.sortByName(ascending)
    }

    Component.onCompleted: {
        tree.expandIf(["Internal drive", "Harbour Lights", "Night Ferry", "Memory card"], SessionModel.Name)
        tree.currentIndex = 5
    }

    SessionModel { id: sessions }
    SampleCardModel { id: card }

    Panel {
        id: browser
        width: 660
        height: page.height
        title: "Library"
        note: "TYXTreeView over two models"

        Rectangle {
            anchors.fill: parent
            color: Theme.well
        }

        TYXTreeView {
            id: tree
            anchors { fill: parent; rightMargin: strip.visible ? strip.width : 0 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            rootItemHeight: 52
            itemHeight: 40
            models: [
                TYXTreeViewModelItem {
                    model: sessions
                    delegate: LibraryRow { view: tree; tint: Theme.accent }
                },
                TYXTreeViewModelItem {
                    model: card
                    delegate: LibraryRow { view: tree; tint: Theme.cool }
                }
            ]
        }

        // Wider than usual: dragging the tree itself does not scroll it.
        ScrollBar {
            id: strip
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
            width: 36
            margin: 13
            delegate: tree
        }
    }

    Panel {
        id: selection
        anchors { left: browser.right; right: page.right; leftMargin: Theme.gap }
        height: 540
        title: "Selection"
        note: "currentItemData"

        Column {
            width: parent.width
            spacing: 12

            Label { width: parent.width; text: page.current.name; font.pixelSize: 26 }
            Caption { text: page.current.kind + "   " + page.current.detail }

            Overview {
                width: parent.width
                height: 290
                seconds: page.current.seconds
                tint: page.isOnCard ? Theme.cool : Theme.accent
            }
        }

        Flow {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 12

            Key {
                width: parent.width
                text: "●  Record a take"
                tint: Theme.danger
                enabled: page.current.kind === "song" || page.current.kind === "take"
                onClicked: page.recordTake()
            }
            Key {
                width: page.keyWidth
                text: page.current.starred ? "Remove star" : "Add star"
                enabled: page.current.seconds > 0
                onClicked: tree.setData(tree.currentIndex, "starred", !page.current.starred)
            }
            Key {
                width: page.keyWidth
                text: "Erase take"
                enabled: page.current.kind === "take"
                onClicked: sessions.erase(tree.getModelIndex(tree.currentIndex))
            }
        }
    }

    Panel {
        anchors { left: selection.left; right: page.right; top: selection.bottom; bottom: page.bottom }
        anchors.topMargin: Theme.gap
        title: "View"
        note: tree.rowCount + " rows"

        Flow {
            width: parent.width
            spacing: 12

            Key {
                width: page.keyWidth
                text: "▲  Previous"
                onClicked: { tree.decrementCurrentIndex(); tree.positionViewAtIndex(tree.currentIndex) }
            }
            Key {
                width: page.keyWidth
                text: "▼  Next"
                onClicked: { tree.incrementCurrentIndex(); tree.positionViewAtIndex(tree.currentIndex) }
            }
            Key {
                width: page.keyWidth
                text: "Show all takes"
                onClicked: tree.expandIf(["volume", "session", "song"], SessionModel.Kind)
            }
            Key {
                width: page.keyWidth
                text: "Collapse all"
                onClicked: tree.collapseAll()
            }
            Key {
                width: parent.width
                text: page.ascending ? "Sort from Z to A" : "Sort from A to Z"
                onClicked: page.turnOrder()
            }
        }
    }
}
