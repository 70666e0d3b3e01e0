import QtQuick 2.12
import "../private/Values.js" as Values

// Stands for one entry of a list: it selects the entry, and is down while the entry is selected.
//
//     TYXStringListButton { prop: monitorSource; index: 2 }
TYXButton {
    property int index: 0
    // Writes the index even when the entry is already selected.
    property bool alwaysSend: false

    objectName: "TYXStringListButton"
    buttonActive: Values.translated(prop, "index", null) === index

    onClicked: {
        if (alwaysSend || Values.translated(prop, "index", null) !== index)
            Values.write(prop, "index", index)
    }
}
