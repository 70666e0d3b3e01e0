import QtQuick 2.12
import "../../private"
import "../../private/Values.js" as Values

// The base of the layers that draw a TYXKnob, which must be their parent. A kind of layer replaces the three
// update functions.
Loader {
    id: knobLayer

    // The component to show.
    property var content

    function updateKnobState(value) {}
    function updateKnobSoftState(softValue) {}
    function updateShowSoftNeedle(showSoftNeedle) {}

    objectName: "TYXKnobLayer"
    anchors.centerIn: parent
    sourceComponent: content
    opacity: Values.member(parent, "enabled", true) ? 1 : 0.75

    // An item that comes later than the knob has missed its signals.
    onLoaded: {
        if (!parent || !parent._drawn)
            return
        updateKnobState(parent._drawn(parent.value))
        updateKnobSoftState(parent._drawn(parent.softValue))
        updateShowSoftNeedle(parent.showSoftNeedle)
    }

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    SignalLink {
        target: knobLayer.parent
        name: "knobValueChanged"
        onFired: knobLayer.updateKnobState(argument)
    }

    SignalLink {
        target: knobLayer.parent
        name: "knobSoftValueChanged"
        onFired: knobLayer.updateKnobSoftState(argument)
    }

    SignalLink {
        target: knobLayer.parent
        name: "showSoftNeedleChanged"
        onFired: knobLayer.updateShowSoftNeedle(knobLayer.parent.showSoftNeedle)
    }
}
