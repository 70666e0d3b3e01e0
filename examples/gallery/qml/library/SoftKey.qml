import QtQuick 2.12
import "../look"

// A key with a word on it.
Rectangle {
    id: key

    property alias text: label.text
    property alias tint: label.color

    signal clicked()

    width: 164
    height: 52
    radius: Theme.radius
    color: area.pressed ? Theme.line : Theme.raised
    opacity: enabled ? 1 : 0.35

    Label {
        id: label
        anchors.centerIn: key
    }

    MouseArea {
        id: area
        anchors.fill: key
        onClicked: key.clicked()
    }
}
