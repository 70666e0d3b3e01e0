import QtQuick 2.12
import tyxQuick 1.0
import "../private/Values.js" as Values

// Uncovers its content from the bottom up to the volume of a TYXMeter, which must be its parent.
//
//     TYXMeterLayer { content: Image { source: "lamps.png" } }
Item {
    id: meterLayer

    // Drawn at the meter's full size.
    property alias content: loader.sourceComponent
    property alias item: loader.item

    anchors.fill: parent

    Loader {
        id: loader
        anchors.fill: parent
        visible: false
    }

    Item {
        id: mask
        anchors.fill: parent
        visible: false

        Rectangle {
            y: mask.height - height
            width: mask.width
            height: Values.clamp(Values.member(meterLayer.parent, "volume", 0), 0, 1) * mask.height
            color: "black"
        }
    }

    OpacityMask {
        anchors.fill: parent
        source: loader
        maskSource: mask
    }
}
