import QtQuick 2.12
import "Basic"

// Shows a component at its own size in the middle of the button.
//
//     TYXIconButtonLayer { content: arrow; mirrorContent: true }
TYXBasicButtonLayer {
    objectName: "TYXSimpleIconButtonLayer"
    anchors.centerIn: parent
    sourceComponent: content
}
