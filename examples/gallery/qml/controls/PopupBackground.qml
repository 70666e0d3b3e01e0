import QtQuick 2.12
import "../look"

// The sheet under a menu or a dialog.
Rectangle {
    radius: 6
    color: Theme.raised
    border.color: Qt.lighter(Theme.line, 1.4)
}
