import QtQuick 2.12
import tyxQuick 1.0

// A tape reel that is turned by `angle` and holds the fraction `load` of the tape.
TYXSvgItem {
    id: reel

    property real angle: 0
    property real load: 1
    property color tint: "white"

    height: width
    source: "reel.svg"

    TYXSvgNode { nodeId: "Flange"; width: 100; height: 100; rotation: reel.angle }
    TYXSvgNode { nodeId: "Tape"; width: 100; height: 100; scale: Math.sqrt(0.2 + 0.7 * reel.load) }
    TYXSvgNode { nodeId: "Hub"; strokeColor: reel.tint }
}
