import QtQuick 2.12
import tyxQuick 1.0

// Rows of 50 in a list of 400 x 390, so row i starts at y = 50 i. A second list lies to its right.
Item {
    id: root

    property var log: []
    readonly property int notifiedCurrentRow: view ? view.currentRowIndex : -1
    property int accepted: TYXTouchList.Any
    property var dropKeys: ["b", "c"]
    property int duration: 20
    // Called, if set, from the handlers of the same names.
    property var whenShown: null
    property var whenCommitted: null
    property var whenDropped: null
    property var whenDropPossible: null
    property var ask: null

    width: 800
    height: 500

    Component {
        id: swipeAction

        TYXTouchListSwipeAction {
            color: isLeftAction ? "red" : "blue"
            buttonWidth: 100
            transitionDurations: root.duration
            doneTextDuration: 20
            preCommitFunc: root.ask
            onCommit: {
                root.log.push("commit " + modelData.name)
                if (root.whenCommitted)
                    root.whenCommitted(index)
            }
            onCommitAnimated: root.log.push("animated")
        }
    }

    Component {
        id: plainItem
        Item {}
    }

    Component {
        id: noItem
        QtObject {}
    }

    Component {
        id: row

        TYXTouchListDelegate {
            id: delegate
            swipeLeftAction: swipeAction
            swipeRightAction: swipeAction
            dragKeys: ["a", "b"]
            dropKeys: root.dropKeys
            acceptedDropType: root.accepted

            onModelDataChanged: if (root.whenShown) root.whenShown(modelData.name)
            onClicked: root.log.push("tap " + modelData.name + " at " + mouse.x + " " + mouse.y)
            onPressAndHold: root.log.push("hold " + modelData.name + " at " + localPos.x + " " + localPos.y)
            onDragStarted: ghost.payload = index
            onDrop: {
                root.log.push("drop " + info.payload + " on " + index + " type " + info.dropType + " keys " + info.matchingKeys)
                if (root.whenDropped)
                    root.whenDropped(info.payload, index)
            }

            Text { objectName: "name"; width: 200; height: 50; text: delegate.modelData.name || "" }
        }
    }

    TYXTouchList {
        id: view
        width: 400
        height: 390
        model: records
        rowHeight: 50
        rowDelegate: row
        pressDelay: 1000000
        itemDragEnabled: true
        dragHandle: ghost
        autoScrollZoneHeight: 40
        dropTargetKey: "main"
        dropIndicator: Rectangle { objectName: "indicator" }

        onRowClicked: root.log.push("clicked " + rowIndex + " at " + mouse.x + " " + mouse.y)
    }

    TYXTouchList {
        id: other
        x: 400
        width: 400
        height: 390
        rowHeight: 50
    }

    TYXTouchDragHandle {
        id: ghost

        property string possible

        onDropPossible: {
            ghost.possible = possible + " " + targetKey
            if (root.whenDropPossible)
                root.whenDropPossible()
        }
        onDropMade: root.log.push("made")
    }
}
