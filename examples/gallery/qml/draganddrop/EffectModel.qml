import QtQuick 2.12

// The effects on offer.
ListModel {
    ListElement { name: "Compressor"; kind: "Dynamics" }
    ListElement { name: "Parametric EQ"; kind: "Tone" }
    ListElement { name: "Plate"; kind: "Space" }
    ListElement { name: "De-esser"; kind: "Dynamics" }
    ListElement { name: "Tube drive"; kind: "Tone" }
    ListElement { name: "Tape echo"; kind: "Space" }
    ListElement { name: "Noise gate"; kind: "Dynamics" }
    ListElement { name: "Exciter"; kind: "Tone" }
    ListElement { name: "Hall"; kind: "Space" }
}
