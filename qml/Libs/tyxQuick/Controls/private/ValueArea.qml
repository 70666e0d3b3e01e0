import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "Values.js" as Values

// What TYXKnob and TYXSlider share: relative drags and the wheel, turned into calls of their setValue(delta, fine).
TYXMouseArea {
    id: area

    property QObjProperty prop
    property bool inverted: false
    // The neutral value lies in the middle.
    property bool bipolar: Values.translated(prop, "zeroValue", 0) === 0.5
    // The translator's grid and bounds; each reads -1 where the translator has none, or 0.
    property real grid: Values.translated(prop, "grid", 0) || -1
    property real minimum: Values.translated(prop, "minimum", 0) || -1
    property real maximum: Values.translated(prop, "maximum", 0) || -1
    property real range: grid > 0 ? maximum - minimum : 0
    property bool useGrid: range > 0
    // The change of the value for one pixel of a drag or one notch of the wheel.
    property real resolution: 0.01

    property bool _reverseWheel: false

    function setValue(delta, fine) {}

    function _step(upwards, amount) {
        const translator = Values.translator(prop)
        if (!translator)
            return
        if (upwards)
            translator.incValue(amount, 1.0, 0.0, false, useGrid)
        else
            translator.decValue(amount, 0.0, 1.0, false, useGrid)
    }

    function _reset() {
        if (Values.translated(prop, "setValueToDefault", null))
            prop.translator.setValueToDefault()
    }

    enabled: Values.translated(prop, "editable", false)
    hoverEnabled: true
    hideCursor: TYXMouseArea.OnMoved

    onPressed: area.forceActiveFocus()
    onMoved: area.setValue(-mouse.delta, mouse.modifiers === Qt.ControlModifier)
    onWheel: {
        if (area.pressed)
            return
        area.forceActiveFocus()
        if (wheel.angleDelta.y === 0)
            return
        const distance = Math.abs(wheel.pixelDelta.y / 2 || wheel.angleDelta.y / 120)
        const upwards = (wheel.angleDelta.y > 0) !== area._reverseWheel
        area.setValue(upwards ? distance : -distance, wheel.modifiers === Qt.ControlModifier)
    }
}
