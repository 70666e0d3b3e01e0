import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A swipe action in the colours of the front panel.
TYXTouchListSwipeAction {
    radius: 4
    buttonWidth: 130
    textColor: Theme.well
    commitHintColor: Theme.well
    textFont { family: Theme.fontFamily; pixelSize: 15; bold: true }
}
