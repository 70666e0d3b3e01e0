import QtQuick 2.12
import "../private/Values.js" as Values

// The slider's value as text that travels with the handle. Give it the handle's size to centre it there.
//
//     TYXSliderValueHandleLayer { width: 60; height: 24 }
TYXSliderHandleLayer {
    id: handle

    objectName: "TYXSliderValueHandleLayer"
    content: Component {
        Text {
            text: Values.member(handle.parent, "stringValue", "")
            color: "black"
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
