import QtQuick 2.12
import tyxQuick 1.0

// A row of 100 x 100 squares: the origin of the drag, the zones a and b, and empty space.
Item {
    id: root

    // What the zones were told, such as "a.entered".
    property var log: []
    property var lastInfo
    // Called with each entry of the log, from inside the zone's signal.
    property var afterEntry: function(entry) {}

    function note(entry, info, dragHandle) {
        lastInfo = Object.assign({ isHandle: dragHandle === handle }, info)
        log.push(entry)
        afterEntry(entry)
    }

    width: 400
    height: 300

    MouseArea { id: origin; width: 100; height: 100 }
    Flickable { id: scroller; y: 200; width: 100; height: 100; contentHeight: 900 }

    Item {
        id: group
        x: 100; width: 100; height: 100

        LoggingZone { id: a; objectName: "a"; dropKeys: ["track", "clip"] }
    }

    LoggingZone { id: b; objectName: "b"; x: 200; dropKeys: ["track"] }

    Item {
        id: overlay
        x: 7; y: 9

        TYXTouchDragHandle {
            id: handle

            property int changes: 0

            width: 40; height: 40
            visible: false
            hotSpot: Qt.point(20, 30)
            dragAxis: Drag.YAxis
            payload: "take 1"
            onIsDraggedChanged: ++changes
        }
    }
}
