import QtQuick 2.12

// A TYXTextLayer that lights up briefly whenever its text changes.
//
//     TYXFlashingTextLayer { textColor: "gray"; highlightColor: "orange" }
TYXTextLayer {
    id: textLayer

    property color textColor: "black"
    property color highlightColor: "white"

    color: textColor

    onTextChanged: flash.restart()

    ColorAnimation {
        id: flash
        target: textLayer
        property: "color"
        from: textLayer.highlightColor
        to: textLayer.textColor
        easing.type: Easing.InQuad
    }
}
