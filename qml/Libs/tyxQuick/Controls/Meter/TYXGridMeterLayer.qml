import QtQuick 2.12

// Scale lines across a TYXMeter, which must be its parent. They crowd towards the top.
//
//     TYXGridMeterLayer { count: 8; content: Rectangle { color: "black" } }
Item {
    id: grid

    // One line; it is made one pixel high.
    property Component content
    property int count: 6

    anchors.fill: parent

    Repeater {
        model: Math.max(0, grid.count)

        Loader {
            y: 1 + Math.pow(index / Math.max(1, grid.count), 2) * grid.height
            width: grid.width
            height: 1
            sourceComponent: grid.content
        }
    }
}
