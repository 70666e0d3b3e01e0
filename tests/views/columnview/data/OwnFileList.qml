import QtQuick 2.12
import tyxQuick 1.0

// Each delegate takes its object name through the id of the file it is declared in.
TYXTouchList {
    id: list

    readonly property var names: ({ row: "row", indicator: "indicator" })

    width: 100
    height: 40
    model: records
    rowHeight: 50
    rowDelegate: OwnFileRow { objectName: page ? list.names.row : "" }
    dropIndicator: marker

    Component {
        id: marker
        Item { objectName: list.names.indicator }
    }
}
