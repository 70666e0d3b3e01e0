import QtQuick 2.12
import tyxQuick 1.0

TYXTouchListDelegate {
    id: row

    readonly property string actionName: "action"

    swipeLeftAction: remove

    Component {
        id: remove
        TYXTouchListSwipeAction { Item { objectName: row.actionName } }
    }
}
