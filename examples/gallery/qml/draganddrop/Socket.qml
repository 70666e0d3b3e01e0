import QtQuick 2.12
import "../look"

// An empty place that something can be dropped into.
Rectangle {
    property alias text: caption.text

    color: Theme.well
    border.color: Theme.line
    radius: 6

    Caption {
        id: caption
        anchors.centerIn: parent
        opacity: 0.6
    }
}
