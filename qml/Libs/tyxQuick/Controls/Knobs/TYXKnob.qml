import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../private"
import "../private/Values.js" as Values

// A rotary control. Dragging up or turning the wheel raises the value, Control makes the change fine, and a
// double click resets it. Its layers draw it.
//
//     TYXKnob {
//         width: 64; height: 64
//         prop: gain
//         TYXSvgKnobLayer { content: dial }
//     }
//
// From ValueArea: prop, inverted, bipolar, grid, minimum, maximum, range, useGrid and resolution.
ValueArea {
    // Toggled or triggered by a click with Shift.
    property QObjProperty shiftProp
    property bool shiftValue: Values.translated(shiftProp, "value", false)

    property real value: Values.translated(prop, "value", 0)
    // The soft value is where a hardware control stands that has yet to pick the value up.
    property bool showSoftNeedle: !!Values.translated(prop, "showSoft", false)
    property real softValue: showSoftNeedle && Values.translated(prop, "showSoft", false)
                             ? Values.translated(prop, "softValue", 0) : value

    // Anything but 0 selects step mode: one step of the translator for each 500 x `resolution` pixels.
    property int steps: 0
    // The distance dragged towards the next step.
    property real cumulDelta: 0

    // Both carry the value as it is to be drawn: from the other end when `inverted`.
    signal knobValueChanged(real value)
    signal knobSoftValueChanged(real softValue)

    function setValue(delta, fine) {
        if (inverted)
            delta = -delta
        if (steps === 0) {
            _step(delta > 0, (fine ? 1 : Math.abs(delta)) * (useGrid ? grid : resolution))
            return
        }
        const threshold = 500 * resolution
        cumulDelta += delta
        if (Math.abs(cumulDelta) > threshold) {
            const upwards = cumulDelta > 0
            cumulDelta -= upwards ? threshold : -threshold
            _step(upwards, 0)
        }
    }

    function _drawn(position) {
        return inverted ? 1 - position : position
    }

    objectName: "TYXBasicKnob"
    dragAxis: TYXMouseArea.YAxis

    onValueChanged: knobValueChanged(_drawn(value))
    onSoftValueChanged: knobSoftValueChanged(_drawn(softValue))
    onInvertedChanged: {
        knobValueChanged(_drawn(value))
        knobSoftValueChanged(_drawn(softValue))
    }

    onPressed: cumulDelta = 0
    onDoubleClicked: _reset()
    onClicked: {
        if (mouse.modifiers !== Qt.ShiftModifier || !shiftProp)
            return
        if (shiftProp.translatorType === Values.TwoState)
            Values.toggle(shiftProp)
        else if (shiftProp.translatorType === Values.ActionTrigger)
            Values.write(shiftProp, "state", true)
    }

    // Hands the first values to whoever listens.
    Component.onCompleted: {
        showSoftNeedleChanged()
        enabledChanged()
        valueChanged()
        softValueChanged()
    }
}
