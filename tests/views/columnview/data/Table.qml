import QtQuick 2.12
import QtQml.Models 2.12
import tyxQuick 1.0

// Rows of 20 below a header of 30, so row i starts at y = 30 + 20 i. The name cells have a MouseArea.
Item {
    id: root

    property var log: []
    readonly property int notifiedCurrentRow: view ? view.currentRowIndex : -1
    property int rowsCreated: 0
    property int rowDelay: 0
    // Called, if set, from inside a name cell's handler when it gets a value.
    property var whenShown: null

    width: 400
    height: 300

    Component {
        id: nameCell

        TYXColumnViewCell {
            id: cell
            onCellDataChanged: if (root.whenShown) root.whenShown(cellData)

            Text { objectName: "name"; text: cell.cellData || "" }
            MouseArea { anchors.fill: parent }
        }
    }

    Component {
        id: noteCell

        TYXColumnViewCell {
            id: cell
            Text { objectName: "note"; anchors.fill: parent; text: cell.cellData || "" }
        }
    }

    Component {
        id: extraColumn
        TYXColumnViewColumn { role: "extra"; width: 60; delegate: noteCell }
    }

    Component {
        id: otherRow
        TYXColumnViewRow { objectName: "other" }
    }

    Component {
        id: plainItem
        Item {}
    }

    TYXDragHandler {
        id: handler
        delegate: Rectangle { width: 20; height: 20 }
        onDragStarted: root.log.push("drag " + view.dragRowData.name)
    }

    TYXColumnViewColumnModel {
        id: chooser
        columns: view ? view.columns : undefined
    }

    Repeater {
        id: chooserItems
        model: chooser
        Item { readonly property string shown: model.role + (model.visible ? "" : " hidden") }
    }

    TYXColumnView {
        id: view
        width: 400
        height: 225
        model: records
        selectionModel: ItemSelectionModel { id: selection; model: view.model }
        currentRowIndexSetPolicy: ItemSelectionModel.ClearAndSelect
        rowHeight: 20
        header: TYXColumnViewColumnHeader { id: head; width: 400; height: 30 }
        rowDelegate: TYXColumnViewRow {
            fetchDelay: root.rowDelay
            Component.onCompleted: ++root.rowsCreated
        }
        columns: [
            TYXColumnViewColumn { id: first; role: "name"; width: 100; delegate: nameCell },
            TYXColumnViewColumn { id: second; role: "note"; width: 150; delegate: noteCell },
            TYXColumnViewColumn { id: third; role: "unlisted"; width: 80; delegate: noteCell }
        ]

        onRowPressed: root.log.push("pressed " + rowIndex)
        onRowClicked: root.log.push("clicked " + rowIndex + " at " + mouse.x + " " + mouse.y + " by " + mouse.button)
        onRowDoubleClicked: root.log.push("double " + rowIndex)
        onCurrentRowIndexSetPolicyChanged: root.log.policy = currentRowIndexSetPolicy
    }
}
