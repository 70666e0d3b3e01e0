import QtQuick 2.12

// The base of the layers that show one component under any control. It has no geometry of its own.
Loader {
    // The component to show.
    property var content

    objectName: "TYXBasicBackgroundLayer"
    sourceComponent: content
}
