import QtQuick 2.12
import "../look"

// A word under a lamp.
Label {
    id: legend

    property bool lit: false

    topPadding: 14
    horizontalAlignment: Text.AlignHCenter
    font { pixelSize: 13; bold: true }

    Rectangle {
        x: (legend.width - width) / 2
        y: 18
        width: 28
        height: 5
        radius: 2
        color: legend.lit ? Theme.cool : Theme.well
    }
}
