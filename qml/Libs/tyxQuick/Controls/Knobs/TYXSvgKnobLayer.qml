import QtQuick 2.12
import "Basic"

// Turns the parts "Needle", "CenterDial", "Corona" and "SoftNeedle" of a drawing. The loaded item offers:
//
//     angleOffset                 degrees between straight down and each end of the travel
//     normalizedCoronaAnchorPos   the value from which the corona grows: 0, or 0.5 for a bipolar knob
//     setRotateAroundPoint(nodeId, angle, x, y, true)
//     setStrokeDashOffset(nodeId, offset)
//     setOpacity(nodeId, opacity)
TYXBasicKnobLayer {
    function updateKnobState(value) {
        if (!item)
            return
        const coronaLength = 45
        const coronaDegrees = 270
        const anchor = item.normalizedCoronaAnchorPos
        _rotate("Needle", _needleAngle(value))
        _rotate("CenterDial", _needleAngle(value))
        item.setStrokeDashOffset("Corona", (1 - Math.abs(anchor - value)) * coronaLength)
        _rotate("Corona", Math.min(value, anchor) * coronaDegrees)
    }

    function updateKnobSoftState(softValue) {
        if (item)
            _rotate("SoftNeedle", _needleAngle(softValue))
    }

    function updateShowSoftNeedle(showSoftNeedle) {
        if (item)
            item.setOpacity("SoftNeedle", showSoftNeedle ? 1 : 0)
    }

    function _needleAngle(value) {
        return value * (360 - 2 * item.angleOffset) + item.angleOffset - 180
    }

    function _rotate(nodeId, angle) {
        item.setRotateAroundPoint(nodeId, angle, item.width / 2, item.height / 2, true)
    }

    objectName: "TYXSvgKnobLayer"
}
