import QtQuick 2.12

// A grid that fills its parent and says how large its cells are.
Grid {
    readonly property real tileWidth: Math.floor((width - spacing * (columns - 1)) / columns)
    readonly property real tileHeight: Math.floor((height - spacing * (rows - 1)) / rows)

    anchors.fill: parent
    spacing: 10
}
