import QtQuick 2.12
import "../look"

// The name of the imaginary product.
Item {
    height: 76

    Row {
        x: 4
        y: 10
        spacing: 3

        Repeater {
            model: [12, 24, 34, 18, 26]

            Rectangle { y: 17 - height / 2; width: 4; height: modelData; radius: 2; color: Theme.accent }
        }
    }

    Label { x: 48; y: 6; text: "Studio Eight"; font { pixelSize: 18; bold: true } }
    Caption { x: 48; y: 32; text: "tyxQuick gallery"; font { pixelSize: 10; capitalization: Font.MixedCase } }
}
