import QtQuick 2.12
import tyxQuick 1.0

// A drag zone at the left, with a button in its lower half, and a drop zone at the right.
Rectangle {
    // What was reported, such as "started" or "finished 1"; moves are left out.
    property var log: []
    // Called with each entry of the log, from inside the signal.
    property var afterEntry: function(entry) {}
    property var dropped
    property var finishedWith
    property color topColor: "red"
    property size pictureSize: Qt.size(100, 40)

    function note(entry) {
        log.push(entry)
        afterEntry(entry)
    }

    width: 400
    height: 200
    color: "white"

    TYXDragZone {
        id: zone
        width: 100; height: 200
        startDragDelay: 3600000
        mimeType: "semicolon-separated-list/takes"
        mimeData: "Grüße;take 2"
        onClicked: note(["clicked", mouse.x, mouse.y, mouse.button, mouse.isClick].join(" "))

        dragHandler: TYXDragHandler {
            id: handler
            onDragStarted: note("started")
            onDragFinished: {
                finishedWith = event.mimeData.toVariant()
                note("finished " + event.dropAction)
            }

            delegate: Rectangle {
                width: pictureSize.width; height: pictureSize.height
                color: palette.bottomColor

                Rectangle { width: parent.width; height: parent.height / 2; color: topColor }
            }
        }

        MouseArea {
            id: button
            y: 100; width: 100; height: 100
            onClicked: note("button")
        }
    }

    TYXDropZone {
        id: target
        x: 300; width: 100; height: 200
        onDragEnter: {
            event.acceptProposedAction()
            note("enter")
        }
        onDragMove: event.acceptProposedAction()
        onDragLeave: note("leave")
        onDrop: {
            event.acceptProposedAction()
            dropped = event.mimeData.toVariant()
            note("drop")
        }
    }

    // Declared after the delegate that refers to it.
    QtObject {
        id: palette
        property color bottomColor: "blue"
    }
}
