import QtQuick 2.12
import "../look"

// Five stars. Tapping one writes the rating to the model.
TextCell {
    id: cell

    format: function (value) { return "" }

    Label {
        id: stars
        x: 12
        height: cell.height
        text: "★★★★★"
        color: Theme.line

        Label {
            height: cell.height
            text: "★".repeat(cell.cellData || 0)
            color: Theme.accent
        }

        MouseArea {
            anchors.fill: stars
            enabled: cell.editable
            onClicked: cell.cellData = Math.ceil(5 * mouse.x / width)
        }
    }
}
