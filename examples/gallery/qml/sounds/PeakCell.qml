import QtQuick 2.12
import "../look"

// A peak level, as a bar and in decibels.
TextCell {
    id: cell

    readonly property real decibels: cellData || 0

    format: function (value) { return value.toFixed(1) }
    alignment: Text.AlignRight
    tint: Theme.dimText

    Rectangle {
        x: 12
        anchors.verticalCenter: cell.verticalCenter
        width: (cell.width - 76) * (1 + cell.decibels / 42)
        height: 6
        radius: 3
        color: cell.decibels > -3 ? Theme.danger : cell.decibels > -12 ? Theme.accent : Theme.good
    }
}
