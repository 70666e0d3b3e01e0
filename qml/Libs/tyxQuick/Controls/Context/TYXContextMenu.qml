import QtQuick 2.12
import "../Foreground"

// A menu that opens over the middle of its TYXContext.
//
//     TYXContextMenu { content: TYXForegroundLayerMenuContent { width: 160; height: 90 } }
TYXForegroundLayerMenu {
    objectName: "TYXContextMenu"
    anchors { centerIn: parent; verticalCenterOffset: -2 }
    menuOrigin: Qt.vector2d(0, 0)
}
