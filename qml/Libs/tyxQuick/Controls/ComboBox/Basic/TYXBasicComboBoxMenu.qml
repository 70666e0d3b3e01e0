import QtQuick 2.12
import "../../Foreground"
import "../../Helper"
import "../../private/Values.js" as Values

// The layout of the popup of a TYXComboBox, which must be its parent. Four components make its look.
TYXForegroundLayerMenu {
    id: menu

    property Component backgroundDelegate
    // A Flickable, normally a ListView.
    property Component foregroundDelegate
    // With a header the popup covers the combo box; without one it opens below.
    property Component foregroundHeaderDelegate
    // A TYXScrollBar; it is given the foreground to scroll.
    property Component scrollBarDelegate

    property int foregroundDelegateItemWidth: parent ? parent.width : 0
    property int foregroundDelegateMaximumHeight: 400
    property bool clipForeground: true
    property int itemCount: Values.translated(Values.member(parent, "prop", null), "numEntries", 0)

    menuOrigin: Qt.vector2d(x, foregroundHeaderDelegate || !parent ? 0 : parent.height)

    content: TYXForegroundLayerMenuContent {
        id: popup

        width: menu.foregroundDelegateItemWidth
        height: Math.min(menu.foregroundDelegateMaximumHeight,
                         Values.member(list.item, "contentHeight", 0) + header.height)

        onHeightChanged: menu.positionMenu()

        TYXMouseEventBlocker {}

        Loader {
            anchors.fill: parent
            sourceComponent: menu.backgroundDelegate
        }

        Loader {
            id: header
            sourceComponent: menu.foregroundHeaderDelegate
        }

        Loader {
            id: list
            anchors { left: popup.left; right: scrollBar.left; top: header.bottom; bottom: popup.bottom }
            clip: menu.clipForeground
            sourceComponent: menu.foregroundDelegate
        }

        Loader {
            id: scrollBar
            anchors { right: popup.right; top: list.top; bottom: popup.bottom }
            sourceComponent: menu.scrollBarDelegate
        }

        Binding { target: scrollBar.item; property: "delegate"; value: list.item }
    }
}
