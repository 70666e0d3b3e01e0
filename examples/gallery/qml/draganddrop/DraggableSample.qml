import QtQuick 2.12
import tyxQuick 1.0

// A sample that the mouse can copy, or move, to a pad.
TYXDragZone {
    id: zone

    property alias sample: card.sample
    property int action: Qt.CopyAction
    property bool dragging: false

    signal movedAway()

    mimeType: "semicolon-separated-list/sample"
    mimeData: sample.join(";")
    acceptedMouseButtons: Qt.LeftButton

    dragHandler: TYXDragHandler {
        hotSpot: Qt.point(zone.width / 2, zone.height / 2)
        supportedActions: zone.action
        defaultAction: zone.action
        onDragStarted: zone.dragging = true
        onDragFinished: {
            zone.dragging = false
            if (event.dropAction === Qt.MoveAction)
                zone.movedAway()
        }

        delegate: SampleCard {
            width: zone.width
            height: zone.height
            sample: zone.sample
            border.color: sample[2]
        }
    }

    SampleCard {
        id: card
        anchors.fill: parent
        opacity: zone.dragging ? 0.4 : 1
    }
}
