import QtQuick 2.12
import "../Generic/Layers/Basic"
import "../private/Values.js" as Values

// Draws the handle of a TYXScrollBar, which must be its parent.
//
//     TYXScrollBarHandleLayer { content: Component { Rectangle { color: "gray" } } }
TYXBasicBackgroundLayer {
    objectName: "TYXScrollBarHandleLayer"
    anchors.fill: Values.member(parent, "handleObject", null)
}
