import QtQuick 2.12

// The small print of the front panel.
Label {
    color: Theme.dimText
    font.pixelSize: 11
    font.bold: true
    font.letterSpacing: 1.2
    font.capitalization: Font.AllUppercase
}
