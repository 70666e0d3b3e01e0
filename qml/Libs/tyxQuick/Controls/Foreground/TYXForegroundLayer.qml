import QtQuick 2.12
import "../Helper"

// The window-sized overlay under an open menu or dialog. It keeps input from what lies below, and only asks
// to be closed: whoever made it destroys it.
FocusScope {
    id: overlay

    // A press outside the content does not ask to close.
    property bool modal: false
    property int foregroundZ: z

    signal resized()
    signal close()
    signal closeWithReason(string reason)
    signal delayedClose()

    anchors.fill: parent
    focus: true

    onWidthChanged: resized()
    onHeightChanged: resized()
    Keys.onEscapePressed: closeWithReason("onEscapePressed")

    TYXMouseEventBlocker {
        // A right press goes on to the item below, which may open a menu of its own.
        onPressed: {
            mouse.accepted = overlay.modal || mouse.button !== Qt.RightButton
            if (!overlay.modal)
                overlay.close()
        }
    }
}
