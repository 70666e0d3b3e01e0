import QtQuick 2.12
import "../Helper"

// The root of what a menu shows. Give it a size, and emit one of its close signals to end the menu.
//
//     TYXForegroundLayerMenuContent {
//         id: popup
//         width: 160; height: 40
//         MouseArea { anchors.fill: parent; onClicked: popup.closeWithReason("chosen") }
//     }
FocusScope {
    id: menuContent

    // Keeps presses on the content's empty parts from reaching the overlay, which would close the menu.
    property bool filterMouseEvents: true
    property real scaleFactor: 1.0

    signal close()
    signal closeWithReason(string reason)
    signal delayedClose()
    // Emitted by the menu, just before the content is destroyed.
    signal aboutToClose(string reason)

    opacity: 0
    transform: Scale { xScale: menuContent.scaleFactor; yScale: menuContent.scaleFactor }

    onClose: parent.close()
    onCloseWithReason: parent.closeWithReason(reason)
    onDelayedClose: parent.delayedClose()
    Component.onCompleted: forceActiveFocus()

    TYXMouseEventBlocker {
        enabled: menuContent.filterMouseEvents
        visible: menuContent.filterMouseEvents

        onPressed: {
            mouse.accepted = mouse.button !== Qt.RightButton
            if (mouse.accepted)
                forceActiveFocus()
        }
    }
}
