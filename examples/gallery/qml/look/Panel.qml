import QtQuick 2.12

// A titled section of a page. Children go into the area below the title.
Rectangle {
    property alias title: heading.text
    // What to try, or which types are at work; shown opposite the title.
    property alias note: note.text
    default property alias content: body.data

    color: Theme.panel
    border.color: Theme.line
    radius: Theme.radius

    Caption {
        id: heading
        x: Theme.gap
        height: 40
        color: Theme.accent
    }

    Label {
        id: note
        anchors { left: heading.right; right: parent.right; margins: Theme.gap }
        height: heading.height
        horizontalAlignment: Text.AlignRight
        color: Theme.dimText
        font.pixelSize: 12
    }

    Item {
        id: body
        anchors { fill: parent; margins: Theme.gap; topMargin: heading.height }
    }
}
