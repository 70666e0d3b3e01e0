import QtQuick 2.12
import tyxQuick 1.0
import "frame"
import "look"

// The frame of the gallery: the list of pages on the left, the current page (1048 x 768) beside it.
TYXMainWindow {
    id: root

    property int currentPage: 0
    // The tooltip of the control that the pointer was last on; see controls/Hint.qml.
    property TYXTooltip tooltip

    useFakeAC: true

    Rectangle {
        anchors.fill: parent
        color: Theme.chassis
    }

    Column {
        x: Theme.gap
        y: Theme.gap
        width: 184

        Nameplate { width: parent.width }

        Repeater {
            model: galleryPages

            PageTab {
                width: 184
                text: modelData.replace(/^\d+-/, "").replace(/-/g, " ")
                buttonActive: index === root.currentPage
                onClicked: root.currentPage = index
            }
        }
    }

    HelpBox {
        anchors { left: battery.left; right: battery.right; bottom: battery.top; bottomMargin: 8 }
        tooltip: root.tooltip
    }

    Battery {
        id: battery
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        width: 184
        power: root.fakeAC
    }

    Loader {
        anchors { fill: parent; margins: Theme.gap; leftMargin: 216 }
        source: "pages/" + galleryPages[root.currentPage] + ".qml"
    }
}
