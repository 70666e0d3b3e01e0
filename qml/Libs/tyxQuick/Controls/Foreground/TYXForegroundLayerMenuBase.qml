import QtQuick 2.12
import "../private"
import "../private/Values.js" as Values

// The life of a menu. When its TYXContext opens, it has the TYXMainWindow with the id `root` make an overlay,
// and creates `content` in that; when the context closes, it destroys both. It neither places nor shows the
// content: TYXForegroundLayerMenu adds that.
Item {
    id: menu

    // Its root must be a TYXForegroundLayerMenuContent.
    property Component content
    property Item context: parent
    // Where the menu opens, in this item's coordinates.
    property vector2d menuOrigin: Qt.vector2d(x, y)
    property bool closeOnWindowResize: true
    property bool closeWindowOnEscape: true
    // A press outside the content does not close the menu.
    property bool modal: false
    // Spreads the creation of overlay and content over several frames.
    property bool asynchronously: false
    property real contentScaleFactor: 1.0
    property real foregroundOpacity: 0.0

    // Both are null while the menu is closed.
    property TYXForegroundLayer foregroundLayer
    property TYXForegroundLayerMenuContent foregroundLayerMenuContent

    signal foregroundLayerMenuContentReady()
    signal foregroundLayerMenuContentDestroyed()

    function show() {
        foregroundOpacity = 1.0
    }

    function constructMenu() {
        if (!content) {
            console.log("Please assign a proper content")
            return
        }
        // A context that a handler of its menuOpened has closed again has already been heard closing.
        if (!enabled || foregroundLayer || creation.incubator || !Values.member(context, "opened", true))
            return
        const url = Qt.resolvedUrl("TYXForegroundLayer.qml")
        if (asynchronously)
            creation.incubate(root.openDialog(url, true), creation.takeOverlay)
        else
            creation.takeOverlay(root.openDialog(url))
    }

    function destructMenu(reason) {
        creation.cancel()
        foregroundOpacity = 0
        const overlay = foregroundLayer
        const closing = foregroundLayerMenuContent
        if (!overlay)
            return
        // Let go first: a handler of aboutToClose may close or open the menu again.
        foregroundLayer = null
        if (closing)
            closing.aboutToClose(reason || "")
        creation.discard(overlay)
        if (foregroundLayerMenuContent === closing)
            foregroundLayerMenuContent = null
    }

    width: foregroundLayerMenuContent ? foregroundLayerMenuContent.width : 0
    height: foregroundLayerMenuContent ? foregroundLayerMenuContent.height : 0

    onForegroundLayerMenuContentChanged: if (!foregroundLayerMenuContent) foregroundLayerMenuContentDestroyed()
    // Nothing could close it any more, and its overlay would block the window for good.
    onContextChanged: if (foregroundLayer || creation.incubator) destructMenu()
    Component.onDestruction: destructMenu()

    QtObject {
        id: creation

        // The incubation that the menu is waiting for.
        property var incubator: null

        function takeOverlay(overlay) {
            if (!overlay) {
                giveUp()
                return
            }
            menu.foregroundLayer = overlay
            if (menu.asynchronously)
                incubate(menu.content.incubateObject(overlay), takeContent)
            else
                takeContent(menu.content.createObject(overlay))
        }

        function takeContent(item) {
            // The content's own handlers may have closed the menu while it was being made.
            if (!menu.foregroundLayer)
                return
            if (!(item instanceof TYXForegroundLayerMenuContent)) {
                console.warn("The content of a menu must be a TYXForegroundLayerMenuContent that can be created")
                giveUp()
                return
            }
            menu.foregroundLayerMenuContent = item
            // Not from the change handler, which runs before this item has taken the content's size.
            menu.foregroundLayerMenuContentReady()
        }

        function giveUp() {
            menu.destructMenu()
            if (menu.context && menu.context.opened)
                menu.context.close()
        }

        // Calls `take` with the finished object, or with null, unless the wait is cancelled first.
        function incubate(started, take) {
            if (!started || started.status !== Component.Loading) {
                take(started ? started.object : null)
                return
            }
            const report = started.onStatusChanged
            incubator = started
            started.onStatusChanged = function(status) {
                if (report)
                    report(status)
                if (status !== Component.Loading && creation.incubator === started) {
                    creation.incubator = null
                    take(started.object)
                }
            }
        }

        // An incubation cannot be aborted, so it is finished and its object thrown away.
        function cancel() {
            const cancelled = incubator
            if (!cancelled)
                return
            incubator = null
            cancelled.forceCompletion()
            if (cancelled.object)
                discard(cancelled.object)
        }

        // Destruction waits for the event loop, and the item must take no input until then.
        function discard(item) {
            item.visible = false
            item.destroy()
        }
    }

    Binding { target: menu.foregroundLayer; property: "modal"; value: menu.modal }
    Binding { target: menu.foregroundLayer; property: "owner"; value: menu.context }
    Binding { target: menu.foregroundLayerMenuContent; property: "scaleFactor"; value: menu.contentScaleFactor }
    Binding { target: menu.foregroundLayerMenuContent; property: "opacity"; value: menu.foregroundOpacity }

    SignalLink { target: menu.context; name: "menuOpened"; onFired: menu.constructMenu() }
    SignalLink {
        target: menu.context
        name: "menuClosed"
        onFired: {
            menu.destructMenu(argument)
            // A handler of menuClosed that came before this one has opened the context again.
            if (Values.member(menu.context, "opened", false))
                menu.constructMenu()
        }
    }

    SignalLink { target: menu.foregroundLayer; name: "close"; onFired: menu.context.close() }
    SignalLink { target: menu.foregroundLayer; name: "delayedClose"; onFired: menu.context.delayedClose() }
    SignalLink {
        target: menu.foregroundLayer
        name: "resized"
        onFired: if (menu.closeOnWindowResize) menu.context.close()
    }
    SignalLink {
        target: menu.foregroundLayer
        name: "closeWithReason"
        onFired: if (menu.closeWindowOnEscape || argument !== "onEscapePressed") menu.context.close(argument)
    }
}
