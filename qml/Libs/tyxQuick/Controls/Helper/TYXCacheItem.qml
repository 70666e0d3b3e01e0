import QtQuick 2.12
import "../private/Values.js" as Values

// Draws its one child from a texture while the TYXMainWindow with the id `root` has `cacheItems` set.
//
//     TYXCacheItem {
//         Text { text: "Costly to draw, and seldom changed" }
//     }
Item {
    property bool useCache: typeof root !== "undefined" && Values.member(root, "cacheItems", false)

    function _apply() {
        if (children.length > 0)
            children[0].layer.enabled = useCache
    }

    onUseCacheChanged: _apply()
    Component.onCompleted: _apply()
}
