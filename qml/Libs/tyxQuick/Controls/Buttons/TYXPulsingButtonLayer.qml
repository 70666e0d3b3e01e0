import QtQuick 2.12
import "Basic"
import "../private/Values.js" as Values

// Pulses while the button flashes.
//
//     TYXPulsingButtonLayer { sourceComponent: lamp }
TYXBasicButtonLayer {
    id: pulsingLayer

    objectName: "TYXPulsingButtonLayer"
    anchors.fill: parent

    SequentialAnimation on opacity {
        running: Values.member(pulsingLayer.parent, "flashing", false)
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { from: 1; to: 0.35; duration: 500; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 0.35; to: 1; duration: 500; easing.type: Easing.InOutCubic }
    }
}
