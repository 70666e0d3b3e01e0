import QtQuick 2.12
import "../controls"
import "../look"

// A message with a key that asks to close it.
PopupBackground {
    id: notice

    property alias title: heading.text
    property alias text: body.text

    signal close()

    width: 420
    height: 220

    Label { id: heading; x: 24; y: 24; font { pixelSize: 20; bold: true } }
    Label { id: body; x: 24; y: 64; width: notice.width - 48; wrapMode: Text.Wrap; color: Theme.dimText }

    Key {
        anchors { right: notice.right; bottom: notice.bottom; margins: 24 }
        text: "Close"
        buttonActive: true
        onClicked: notice.close()
    }
}
