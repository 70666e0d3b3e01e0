import QtQuick 2.12

// A menu that opens at `menuOrigin`, moved as far as it takes to stay inside the window.
//
//     TYXContext {
//         id: area
//         TYXForegroundLayerMenu {
//             menuOrigin: area.pressedPos
//             content: TYXForegroundLayerMenuContent { width: 160; height: 90 }
//         }
//     }
TYXForegroundLayerMenuBase {
    function positionMenu() {
        const item = foregroundLayerMenuContent
        if (!item || !foregroundLayer)
            return
        const origin = mapToItem(root, menuOrigin.x, menuOrigin.y)
        item.x = Math.min(Math.max(0, origin.x), foregroundLayer.width - item.width * contentScaleFactor)
        item.y = Math.min(Math.max(0, origin.y), foregroundLayer.height - item.height * contentScaleFactor)
    }

    onForegroundLayerMenuContentReady: {
        positionMenu()
        show()
    }
}
