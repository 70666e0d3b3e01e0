import QtQuick 2.12
import "../private/Values.js" as Values

// A thin bar that holds the highest recent volume of a TYXMeter, which must be its parent.
//
//     TYXPeakMeterLayer {
//         id: peakLayer
//         content: Rectangle { color: peakLayer.clipping ? "red" : "white" }
//     }
Loader {
    id: peakLayer

    property Component content
    // How long a peak is held, in milliseconds.
    property alias interval: holdTimer.interval
    property real clipThreshold: 0.95
    property bool clipping: peak >= clipThreshold
    property real peak: 0

    readonly property real _volume: Values.member(parent, "volume", 0)

    y: parent ? (1 - Values.clamp(peak, 0, 1)) * parent.height : 0
    width: parent ? parent.width : 0
    height: 2
    visible: _volume > 0
    sourceComponent: content

    on_VolumeChanged: {
        if (_volume > peak)
            peak = _volume
        else if (!holdTimer.running)
            holdTimer.restart()
    }

    Timer {
        id: holdTimer
        interval: 1000
        onTriggered: peakLayer.peak = peakLayer._volume
    }
}
