import QtQuick 2.12

// Ordinary text.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: 15
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
