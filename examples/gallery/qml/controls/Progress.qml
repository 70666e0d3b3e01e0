import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXProgressBar in the colours of the panel.
TYXProgressBar {
    height: 18
    radius: 3
    color: Theme.well
    progressBarColor: Theme.cool
    indeterminateBarColor: Qt.darker(progressBarColor, 1.6)
}
