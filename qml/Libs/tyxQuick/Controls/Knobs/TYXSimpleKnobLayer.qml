import QtQuick 2.12
import "Basic"

// Shows the value as a thin line that travels from the knob's left edge to its right edge.
//
//     TYXSimpleKnobLayer { content: Component { Rectangle { color: "white" } } }
TYXBasicKnobLayer {
    property real _value: 0

    function updateKnobState(value) {
        if (item)
            _value = value
    }

    objectName: "TYXSimpleKnobLayer"
    anchors.centerIn: null
    x: parent ? Math.trunc(_value * parent.width) : 0
    width: 2
    height: parent ? parent.height : 0
}
