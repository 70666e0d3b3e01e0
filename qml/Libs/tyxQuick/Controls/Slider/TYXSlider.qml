import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../private"
import "../private/Values.js" as Values

// A fader, horizontal if it is wider than high. The value 1 lies at the top or the left; `inverted` turns that
// round. Drags are relative, Control makes them fine, and a double click resets the value.
//
//     TYXSlider {
//         width: 40; height: 200
//         prop: level
//         TYXSliderHandleLayer { content: cap }
//     }
//
// From ValueArea: prop, inverted, bipolar, grid, minimum, maximum, range, useGrid and resolution.
ValueArea {
    // Takes the place of `prop` for `stringValue`.
    property QObjProperty propState
    property bool horizontal: width > height

    // As they are to be drawn: from the other end when `inverted`.
    property real value: _drawn("value")
    property real softValue: Values.translated(prop, "showSoft", false) ? _drawn("softValue") : 0
    property bool showSoft: !!Values.translated(prop, "showSoft", false)
    property string stringValue: Values.translated(propState, "string", Values.translated(prop, "string", ""))

    // Whether a double click resets the value.
    property bool canReset: true
    // The change of the value for a move with Control.
    property real resolutionFine: 0.001
    // Every move counts as one pixel, however far it went.
    property bool ignoreMouseAcceleration: false

    function setValue(delta, fine) {
        if (inverted)
            delta = -delta
        const distance = fine || ignoreMouseAcceleration ? 1 : Math.abs(delta)
        _step(delta > 0, distance * (useGrid ? grid : fine ? resolutionFine : resolution))
    }

    function _drawn(member) {
        const position = Values.translated(prop, member, null)
        if (position === null)
            return 0
        return inverted ? 1 - position : position
    }

    objectName: "TYXSlider"
    dragAxis: horizontal ? TYXMouseArea.XAxis : TYXMouseArea.YAxis
    _reverseWheel: horizontal

    onDoubleClicked: if (canReset) _reset()
}
