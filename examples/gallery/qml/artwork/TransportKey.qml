import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A key of the tape transport that shows one of the symbols in its drawing.
TYXSvgItem {
    id: key

    property string symbol
    property bool lit: false
    property color light: Theme.accent

    signal pressed

    width: 80
    height: 56
    source: "key.svg"

    TYXSvgNode {
        nodeId: "Cap"
        strokeColor: key.lit ? key.light : Theme.line
    }

    Repeater {
        model: ["Rewind", "Stop", "Play", "Record"]

        TYXSvgNode {
            nodeId: modelData
            visible: modelData === key.symbol
            fillColor: key.lit ? key.light : Theme.dimText
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: key.pressed()
    }
}
