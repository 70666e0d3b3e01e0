import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A list of songs that can be picked up by holding them.
TYXTouchList {
    rowHeight: 64
    rowSpacing: 4
    defaultRowIndex: -1
    pressDelay: 350
    itemDragEnabled: true
    autoScrollZoneHeight: 80
    dropIndicator: Rectangle { color: Theme.accent; radius: 2 }
}
