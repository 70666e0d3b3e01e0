import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// The value of the parent's `prop`, which lights up when it changes.
TYXCenteredFlashingTextLayer {
    textColor: Theme.text
    highlightColor: Theme.accent
    font { family: Theme.fontFamily; pixelSize: 13 }
}
