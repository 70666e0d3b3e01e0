import QtQuick 2.12
import "Basic"
import "../private/Values.js" as Values

// Hops now and then while the button flashes. It moves its own y, so do not anchor it vertically.
//
//     TYXJumpingButtonLayer { sourceComponent: badge }
TYXBasicButtonLayer {
    id: jumpingLayer

    objectName: "TYXJumpingButtonLayer"

    SequentialAnimation on y {
        running: Values.member(jumpingLayer.parent, "flashing", false)
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { from: 0; to: -3; duration: 150; easing.type: Easing.InQuad }
        NumberAnimation { from: -3; to: 0; duration: 500; easing.type: Easing.OutBounce }
        PauseAnimation { duration: 3000 }
    }
}
