import QtQuick 2.12

// The clock that moves the stripes of all indeterminate progress bars in step. It runs only while one needs it.
Item {
    id: clock

    property int progressBarCount: 0
    // Runs from 0 to 1 once a second.
    property real progress: 0

    NumberAnimation on progress {
        running: clock.progressBarCount > 0
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: 1000
    }
}
