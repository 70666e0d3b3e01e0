import QtQml 2.12

// Keeps the studio's meters moving for as long as it exists.
Timer {
    interval: 40
    repeat: true
    running: true
    triggeredOnStart: true

    onTriggered: Studio.playAt(Date.now() / 1000)
}
