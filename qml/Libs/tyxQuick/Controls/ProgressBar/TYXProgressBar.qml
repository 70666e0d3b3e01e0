import QtQuick 2.12
import Dorvane 1.0
import "../private/Values.js" as Values

// Shows progress from 0 to 1, and moving stripes while the progress is -1. The stripes of all bars move to
// the clock of the TYXMainWindow with the id `root`.
//
//     TYXProgressBar { width: 200; progressProp: exportProgress }
Rectangle {
    id: track

    property QObjProperty progressProp
    property real progress: Values.translated(progressProp, "value", 0)
    property bool indeterminate: progress === -1

    property double barPadding: 2
    property alias progressBar: bar
    property alias progressBarColor: bar.color
    property color indeterminateBarColor: "#505c86"
    property real indeterminateBarWidth: 15

    // The clock that counts this bar among its users.
    property Item _clock

    function _useClock(wanted) {
        if (_clock)
            --_clock.progressBarCount
        _clock = wanted && typeof root !== "undefined" ? Values.member(root, "indeterminateProgressBarHelper", null)
                                                       : null
        if (_clock)
            ++_clock.progressBarCount
    }

    height: 15
    color: "#3D3D3D"

    onIndeterminateChanged: _useClock(indeterminate)
    Component.onCompleted: _useClock(indeterminate)
    Component.onDestruction: _useClock(false)

    Behavior on opacity {
        NumberAnimation {}
    }

    Rectangle {
        id: bar
        x: track.barPadding
        y: track.barPadding
        width: (track.indeterminate ? 1 : Values.clamp(track.progress, 0, 1)) * (track.width - 2 * track.barPadding)
        height: track.height - 2 * track.barPadding
        color: "white"
    }

    // A canvas is costly to make, and most bars never need one.
    Loader {
        id: overlay
        anchors { fill: parent; margins: 2 }
        active: track.indeterminate && track.indeterminateBarWidth > 0
        visible: active
        clip: true

        sourceComponent: Item {
            Canvas {
                readonly property real stripeWidth: track.indeterminateBarWidth
                readonly property color stripeColor: track.indeterminateBarColor

                x: (Values.member(track._clock, "progress", 0) - 1) * 2 * stripeWidth
                width: overlay.width + 2 * stripeWidth
                height: overlay.height

                onStripeColorChanged: requestPaint()
                onPaint: {
                    const painter = getContext("2d")
                    painter.reset()
                    painter.clearRect(0, 0, width, height)
                    painter.fillStyle = stripeColor
                    painter.shear(-1, 0)
                    for (let left = 0; left < width + height; left += 2 * stripeWidth)
                        painter.fillRect(left, 0, stripeWidth, height)
                }
            }
        }
    }
}
