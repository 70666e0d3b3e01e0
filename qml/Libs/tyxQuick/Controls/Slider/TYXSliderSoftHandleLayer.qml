import QtQuick 2.12
import "../private/Values.js" as Values

// A faint second handle at the slider's soft value, shown while the host asks for it.
//
//     TYXSliderSoftHandleLayer { content: cap }
TYXSliderHandleLayer {
    objectName: "TYXSliderSoftHandleLayer"
    handleValue: Values.member(parent, "softValue", 0)
    opacity: !Values.member(parent, "showSoft", false) ? 0 : parent.enabled ? 0.5 : 0.3
}
