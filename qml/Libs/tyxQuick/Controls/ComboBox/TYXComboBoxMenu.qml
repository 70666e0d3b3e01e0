import QtQuick 2.12
import tyxQuick 1.0
import "Basic"

// The popup of a TYXComboBox, which must be its parent: a list with a scroll bar, for pointer and keyboard.
//
//     TYXComboBoxMenu {
//         model: sampleRates
//         listItemDelegate: Text { height: 40; text: parent.text; font.bold: parent.isCurrentItem }
//     }
TYXBasicComboBoxMenu {
    id: menu

    // A model with the role `display`, or a list of texts.
    property var model
    property bool closeOnSelected: true
    // The look of a row. Its parent offers `text`, `itemIndex`, `isCurrentItem` and `hovered`.
    property Component listItemDelegate: Item {
        id: entry

        readonly property bool hovered: !!parent && parent.hovered
        readonly property bool current: !!parent && parent.isCurrentItem

        height: 20

        Rectangle {
            anchors.fill: parent
            color: entry.hovered ? Qt.lighter("#BBB") : "#BBB"
            opacity: entry.current || entry.hovered ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 50 }
            }
        }

        Text {
            x: entry.hovered ? 7 : 5
            width: entry.width - x - 2
            anchors.verticalCenter: entry.verticalCenter
            elide: Text.ElideMiddle
            text: entry.parent ? entry.parent.text : ""
            font.bold: entry.current

            Behavior on x {
                NumberAnimation { duration: 150 }
            }
        }
    }

    function _choose(index) {
        const comboBox = parent
        if (index >= 0)
            comboBox.currentIndexChanged(index)
        if (closeOnSelected)
            comboBox.close()
    }

    backgroundDelegate: Rectangle { color: "#888" }

    scrollBarDelegate: TYXScrollBar {
        width: 10

        TYXFilledBackgroundLayer {
            content: Component {
                Rectangle { color: "#444" }
            }
        }

        TYXScrollBarHandleLayer {
            content: Component {
                Rectangle { color: "grey"; radius: width / 2; antialiasing: true }
            }
        }
    }

    foregroundDelegate: ListView {
        id: list

        property bool menuContainsMouse: false

        clip: true
        model: menu.model

        Keys.onUpPressed: list.decrementCurrentIndex()
        Keys.onDownPressed: list.incrementCurrentIndex()
        Keys.onEnterPressed: menu._choose(list.currentIndex)
        Keys.onReturnPressed: menu._choose(list.currentIndex)
        Component.onCompleted: {
            list.forceActiveFocus()
            menu.parent.comboBoxOpened(list)
        }

        delegate: MouseArea {
            id: row

            readonly property bool isCurrentItem: ListView.isCurrentItem
            readonly property int itemIndex: index
            readonly property string text: model.display !== undefined ? model.display
                                         : model.modelData !== undefined ? model.modelData : ""

            width: list.width
            height: look.height
            hoverEnabled: true

            onEntered: list.menuContainsMouse = true
            onExited: list.menuContainsMouse = false
            onClicked: {
                list.currentIndex = row.itemIndex
                menu._choose(list.currentIndex)
            }

            Loader {
                id: look

                readonly property alias isCurrentItem: row.isCurrentItem
                readonly property alias itemIndex: row.itemIndex
                readonly property alias text: row.text
                readonly property alias hovered: row.containsMouse

                width: row.width
                sourceComponent: menu.listItemDelegate
            }
        }
    }
}
