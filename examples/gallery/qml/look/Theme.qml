pragma Singleton
import QtQuick 2.12

// The colours and measures of the gallery's front panel.
QtObject {
    readonly property color chassis: "#101318"
    readonly property color panel: "#1a1f27"
    readonly property color well: "#0b0d11"
    readonly property color raised: "#283039"
    readonly property color line: "#333c48"
    readonly property color text: "#e8ecf1"
    readonly property color dimText: "#8a96a6"
    readonly property color accent: "#ffb02e"
    readonly property color cool: "#3ec5e0"
    readonly property color good: "#5ad18a"
    readonly property color danger: "#f2555a"

    readonly property string fontFamily: "DejaVu Sans"
    readonly property int gap: 16
    readonly property int radius: 8
}
