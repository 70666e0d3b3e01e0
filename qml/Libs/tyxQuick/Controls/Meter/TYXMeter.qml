import QtQuick 2.12
import Dorvane 1.0
import "../private/Values.js" as Values

// A level meter that rises from the bottom. A `rotation` of 90 or -90 lays it down, and 180 hangs it from the top.
//
//     TYXMeter {
//         width: 12; height: 200
//         pVolume: level
//         TYXFilledBackgroundLayer { content: well }
//         TYXMeterLayer { content: Rectangle { color: "green" } }
//         TYXGridMeterLayer { content: Rectangle { color: "black" } }
//         TYXPeakMeterLayer { content: Rectangle { color: "white" } }
//     }
Item {
    property QObjProperty pVolume
    // From 0 to 1.
    property real volume: Values.translated(pVolume, "value", 0)
}
