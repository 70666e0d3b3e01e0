import QtQuick 2.12
import "../../private/Values.js" as Values

// Shows the value of its control's `prop` as text.
//
//     TYXCycleButton {
//         prop: clockSource
//         TYXTextLayer { color: "white" }
//     }
Text {
    width: parent ? parent.width : 0
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    elide: Text.ElideMiddle
    text: Values.translated(Values.member(parent, "prop", null), "string", "")
}
