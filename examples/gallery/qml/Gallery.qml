import QtQuick 2.12
import tyxQuick 1.0
import "look"

// The frame of the gallery: the list of pages on the left, the current page (1048 x 768) beside it.
Rectangle {
    id: root

    property int currentPage: 0

    width: 1280
    height: 800
    color: Theme.chassis

    Column {
        x: Theme.gap
        y: Theme.gap

        Repeater {
            model: galleryPages

            Label {
                width: 184
                height: 44
                text: modelData.replace(/^\d+-/, "").replace(/-/g, " ")
                color: index === root.currentPage ? Theme.accent : Theme.text

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.currentPage = index
                }
            }
        }
    }

    Loader {
        anchors { fill: parent; margins: Theme.gap; leftMargin: 216 }
        source: "pages/" + galleryPages[root.currentPage] + ".qml"
    }
}
