import QtQuick 2.12

// Emits action() some time after start(), and pulses an item during the last stretch as a warning.
//
//     TYXDelayedAction { id: erase; animationItem: key; onAction: eraseTake() }
//     MouseArea { onPressed: erase.start(); onReleased: erase.stop() }
Item {
    id: delayed

    // In milliseconds from start().
    property alias actionDelay: actionTimer.interval
    property alias animationDelay: animationTimer.interval
    readonly property bool running: actionTimer.running

    // Its `animationProperty` goes from `highValue` to `lowValue` and back once in each `fadeDuration`.
    property Item animationItem
    property string animationProperty: "opacity"
    property var highValue: 1
    property var lowValue: 0.5
    property real fadeDuration: 200

    signal action()

    function start() {
        if (!enabled)
            return
        actionTimer.start()
        animationTimer.start()
    }

    function stop() {
        actionTimer.stop()
        animationTimer.stop()
        pulse.stop()
        if (animationItem)
            animationItem[animationProperty] = highValue
    }

    function restart() {
        stop()
        start()
    }

    onEnabledChanged: if (!enabled) stop()

    Timer {
        id: actionTimer
        interval: 800
        onTriggered: {
            delayed.stop()
            delayed.action()
        }
    }

    Timer {
        id: animationTimer
        interval: 400
        // After a stall both timers come due together, and the action may have gone first.
        onTriggered: if (delayed.running && delayed.animationItem) pulse.start()
    }

    SequentialAnimation {
        id: pulse
        loops: Animation.Infinite

        PropertyAnimation {
            target: delayed.animationItem
            property: delayed.animationProperty
            from: delayed.highValue
            to: delayed.lowValue
            duration: delayed.fadeDuration / 2
        }

        PropertyAnimation {
            target: delayed.animationItem
            property: delayed.animationProperty
            to: delayed.highValue
            duration: delayed.fadeDuration / 2
        }
    }
}
