import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A cell that shows its value as text.
TYXColumnViewCell {
    id: cell

    property var format: function (value) { return value }
    property alias tint: label.color
    property alias alignment: label.horizontalAlignment

    z: moving ? 1 : 0
    color: moving ? Theme.raised : "transparent"

    Label {
        id: label
        anchors { fill: cell; leftMargin: 12; rightMargin: 12 }
        text: cell.cellData === undefined ? "" : cell.format(cell.cellData)
    }
}
