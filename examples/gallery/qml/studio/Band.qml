import QtQml 2.12

// Keeps the studio's meters moving for as long as it exists.
Timer {
    // How far into the song the band is.
    property real seconds: 12.3

    interval: 40
    repeat: true
    running: true
    triggeredOnStart: true

    onTriggered: {
        seconds += interval / 1000
        Studio.playAt(seconds)
    }
}
