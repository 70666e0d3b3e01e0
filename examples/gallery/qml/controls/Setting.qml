import QtQuick 2.12
import "../look"

// A caption with a control under it.
Column {
    property alias title: caption.text

    spacing: 8

    Caption { id: caption }
}
