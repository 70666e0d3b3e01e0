import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXScrollBar that looks slim and is wide enough for a finger.
TYXScrollBar {
    id: bar

    width: 22
    margin: 7
    minimumHandleSize: 40
    horizontalHandleDragMargin: -margin

    TYXScrollBarHandleLayer {
        content: Component {
            Rectangle { radius: width / 2; color: bar.dragging ? Theme.accent : Qt.lighter(Theme.line, 1.4) }
        }
    }
}
