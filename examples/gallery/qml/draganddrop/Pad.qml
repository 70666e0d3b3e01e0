import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A pad that takes a sample from the pool, from another pad or from a file manager.
TYXDropZone {
    id: pad

    property int number
    // Name, length and colour; null while the pad is empty.
    property var sample: null

    // The sample that the drag now over the pad would leave here.
    property var offered: null
    // The pad's own sample is on its way elsewhere.
    property bool lifted: false

    function sampleIn(formats) {
        const own = formats["semicolon-separated-list/sample"]
        if (own && own.length === 3)
            return [own[0], own[1], own[2]]
        const files = filterFileTypes(formats["text/uri-list"] || [], [".wav", ".flac", ".aiff"])
        return files.length > 0 ? [files[0].split("/").pop(), "file", Theme.text] : null
    }

    function answer(event) {
        if (offered)
            event.acceptProposedAction()
        else
            event.accepted = false
    }

    onDragEnter: {
        offered = lifted ? null : sampleIn(event.mimeData.toVariant())
        answer(event)
    }
    onDragMove: answer(event)
    onDragLeave: offered = null
    onDrop: {
        answer(event)
        sample = offered || sample
        offered = null
    }

    Socket {
        anchors.fill: parent
        text: "Pad " + pad.number
    }

    Loader {
        anchors.fill: parent
        active: pad.sample !== null

        sourceComponent: DraggableSample {
            sample: pad.sample || ["", "", Theme.text]
            action: Qt.MoveAction
            onClicked: pad.sample = null
            onMovedAway: pad.sample = null
            onDraggingChanged: pad.lifted = dragging
        }
    }

    Glow {
        tint: Theme.accent
        lit: pad.offered !== null
    }
}
