import QtQuick 2.12
import "../Helper"

// The window-sized overlay under an open menu or dialog. It keeps input from what lies below, and only asks
// to be closed: whoever made it destroys it.
FocusScope {
    id: overlay

    // A press outside the content does not ask to close.
    property bool modal: false
    property int foregroundZ: z
    // The item that opened the overlay, if any: the context of a menu.
    property Item owner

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
        // A right press goes on to whatever takes it without the overlay, which may open a menu of its own.
        // It is marked for the owner: if it reaches the owner, the owner knows it for the press that closed
        // its menu, and does not open the menu again on its click.
        onPressed: {
            mouse.accepted = overlay.modal || mouse.button !== Qt.RightButton
            if (!mouse.accepted && overlay.owner && overlay.owner._markPress)
                overlay.owner._markPress()
            if (!overlay.modal)
                overlay.close()
        }
    }
}
