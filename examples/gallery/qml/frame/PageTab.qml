import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"

// One entry of the list of pages.
TYXButton {
    id: tab

    property alias text: caption.text

    height: 46
    enabled: true

    KeyCap { tint: Theme.raised; restColor: Theme.chassis }

    Rectangle { y: 12; width: 3; height: tab.height - 24; radius: 1; color: Theme.accent; visible: tab.buttonActive }

    Label {
        id: caption
        anchors { fill: parent; leftMargin: Theme.gap }
        color: tab.buttonActive ? Theme.accent : Theme.text
    }
}
