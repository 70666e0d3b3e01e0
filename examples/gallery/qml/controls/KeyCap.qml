import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// The body of a key, lit in `tint` while the key is down.
TYXButtonLayer {
    id: cap

    property color tint: Theme.accent
    property color restColor: Theme.raised

    content: Component {
        Rectangle {
            readonly property color upColor: cap.restColor
            readonly property color upHoverColor: Qt.lighter(cap.restColor, 1.35)
            readonly property color downColor: cap.tint
            readonly property color downHoverColor: Qt.lighter(cap.tint, 1.1)
            readonly property color inactiveColor: Qt.darker(cap.restColor, 1.3)

            radius: 6
        }
    }
}
