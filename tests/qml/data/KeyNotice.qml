import QtQuick 2.12
import tyxQuick 1.0

// What a dialog window shows: a key, inside an item that asks to close.
Item {
    property alias key: key

    signal close()

    width: 60
    height: 40

    TYXHoldButton {
        id: key
        anchors.fill: parent
    }
}
