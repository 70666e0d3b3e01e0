import QtQuick 2.12
import tyxQuick 1.0

// What TYXSvgKnobLayer asks of a drawing, done with TYXSvgNodes.
TYXSvgItem {
    id: drawing

    property color tint
    property real normalizedCoronaAnchorPos: 0
    readonly property real angleOffset: 45

    // Every part is as large as the view box, and so turns about the middle, which is the point asked for.
    function setRotateAroundPoint(nodeId, angle) {
        part(nodeId).rotation = angle
    }

    // The offset runs from 0 to 45 along an arc of 198. Each one is a texture of its own, so it is rounded:
    // all knobs share the same 90.
    function setStrokeDashOffset(nodeId, offset) {
        const rounded = Math.round(2 * offset) / 2
        part(nodeId).visible = rounded < 45
        part(nodeId).stroke.dashOffset = rounded * 198 / 45
    }

    function setOpacity(nodeId, opacity) {
        part(nodeId).opacity = opacity
    }

    function part(nodeId) {
        return Array.from(children).find(node => node.nodeId === nodeId)
    }

    source: "dial.svg"

    TYXSvgNode { nodeId: "Corona"; width: 100; height: 100; strokeColor: drawing.tint }
    TYXSvgNode { nodeId: "Needle"; width: 100; height: 100 }
    TYXSvgNode { nodeId: "CenterDial"; width: 100; height: 100; fillColor: drawing.tint }
    TYXSvgNode { nodeId: "SoftNeedle"; width: 100; height: 100 }
}
