import QtQuick 2.12
import "Basic"

// Shows a component at its own size in the middle of its control.
//
//     TYXCenteredBackgroundLayer { content: Component { Image { source: "scale.png" } } }
TYXBasicBackgroundLayer {
    objectName: "TYXCenteredBackgroundLayer"
    anchors.centerIn: parent
}
