import QtQuick 2.12
import Dorvane 1.0
import "../private/Values.js" as Values

// An overlay that lights up in step with the host's flash clock, so that all flashing buttons blink together.
//
//     TYXSyncedFlashingButtonLayer {
//         pFlash: flashClock
//         content: Rectangle { color: "red" }
//     }
Loader {
    id: flashLayer

    // A two-state property that the host toggles.
    property QObjProperty pFlash
    // How long the overlay takes to come and go, in milliseconds.
    property int flashDuration: 100
    property Component content

    objectName: "TYXSyncedFlashingButtonLayer"
    anchors.fill: parent
    sourceComponent: content
    opacity: Values.member(parent, "flashing", false) && Values.translated(pFlash, "state", false) ? 0.5 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: flashLayer.flashDuration }
    }
}
