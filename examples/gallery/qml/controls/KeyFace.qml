import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A KeyCap with a word on it. This is all that a button of any kind needs to be seen.
KeyCap {
    id: face

    property alias text: caption.text
    property alias font: caption.font

    TYXTextButtonLayer {
        id: caption
        parent: face.parent
        z: 1
        font { family: Theme.fontFamily; pixelSize: 13; bold: true }
        content: Component {
            QtObject {
                property color color
                readonly property color upColor: Theme.text
                readonly property color upHoverColor: Theme.text
                readonly property color downColor: Theme.well
                readonly property color downHoverColor: Theme.well
                readonly property color inactiveColor: Qt.darker(Theme.dimText, 1.6)
            }
        }
    }
}
