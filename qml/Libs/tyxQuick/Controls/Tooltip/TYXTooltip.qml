import QtQuick 2.12

// What a tooltip says about its parent. It draws nothing: the host finds it by its object name and shows it.
//
//     TYXTooltip { title: "Record"; text: "Starts a new take."; shortcut: "R" }
Item {
    // Where the host is to put the tooltip; the numbers are the host's.
    property int positioning: 0
    // One line.
    property string title
    // May have several lines.
    property string text
    property string shortcut

    objectName: "Tooltip"
    anchors.fill: parent
}
