import QtQuick 2.12
import "../Helper"
import "../private/Values.js" as Values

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

    // Whether the press, passed on, would reach the owner: it is over the owner, which takes its button.
    function _pressesOwner(mouse, area) {
        if (!owner || !owner.visible || !owner.enabled || !(Values.member(owner, "acceptedButtons", 0) & mouse.button))
            return false
        const point = owner.mapFromItem(area, mouse.x, mouse.y)
        return owner.contains(Qt.point(point.x, point.y))
    }

    anchors.fill: parent
    focus: true

    onWidthChanged: resized()
    onHeightChanged: resized()
    Keys.onEscapePressed: closeWithReason("onEscapePressed")

    TYXMouseEventBlocker {
        id: blocker

        // A right press goes on to the item below, which may open a menu of its own; but not to the owner,
        // which would open the closing menu again.
        onPressed: {
            mouse.accepted = overlay.modal || mouse.button !== Qt.RightButton || overlay._pressesOwner(mouse, blocker)
            if (!overlay.modal)
                overlay.close()
        }
    }
}
