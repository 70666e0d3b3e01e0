import QtQuick 2.12
import tyxQuick 1.0

// A key that is bound to no property and only reports clicks.
TYXButton {
    property alias text: face.text
    property alias tint: face.tint

    width: 140
    height: 44
    enabled: true

    KeyFace { id: face }
}
