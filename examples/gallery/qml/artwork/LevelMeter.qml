import QtQuick 2.12
import tyxQuick 1.0

// A moving-coil meter whose needle shows `level`, from 0 to 1. Its lamp burns brighter with the level.
TYXSvgItem {
    id: meter

    property real level: 0

    height: width * 190 / 300
    source: "meter.svg"

    // A node's geometry is in the units of the drawing, whatever the size of the item.
    TYXSvgNode {
        nodeId: "Needle"
        transform: Rotation { origin { x: 150; y: 176 } angle: 96 * meter.level - 48 }
    }

    TYXSvgNode {
        nodeId: "Peak"
        fillColor: meter.level > 2 / 3 ? "#ff3b24" : "#5c2a1c"
    }

    TYXSvgNode {
        nodeId: "Face"
        fillGradient.radius: 170 + 60 * meter.level
    }
}
