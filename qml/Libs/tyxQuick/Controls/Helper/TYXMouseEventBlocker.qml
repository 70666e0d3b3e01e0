import QtQuick 2.12
import tyxQuick 1.0

// Fills its parent and keeps all mouse input from the items below.
//
//     Rectangle { TYXMouseEventBlocker {} }
TYXMouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    // Presses and releases are accepted anyway; these would pass by without a handler.
    onClicked: mouse.accepted = true
    onDoubleClicked: mouse.accepted = true
    onPressAndHold: mouse.accepted = true
    onWheel: wheel.accepted = true
}
