import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A row of a SongList.
TYXTouchListDelegate {
    id: row

    property alias place: face.place
    property alias tint: face.tint

    color: "transparent"
    dragKeys: ["song"]

    SongFace {
        id: face
        anchors.fill: row
        song: row.modelData
        color: row.pressed ? Theme.line : Theme.raised
        border.color: row.isCurrentRow ? tint : color
    }
}
