import QtQuick 2.12
import "Basic"

// Fills its control with a component.
//
//     TYXFilledBackgroundLayer { content: Component { Rectangle { color: "black" } } }
TYXBasicBackgroundLayer {
    objectName: "TYXFilledBackgroundLayer"
    anchors.fill: parent
}
