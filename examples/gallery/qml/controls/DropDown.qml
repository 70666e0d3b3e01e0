import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXComboBox for a list property.
TYXComboBox {
    id: box

    height: 40

    onCurrentIndexChanged: prop.translator.index = currentIndex
    onComboBoxOpened: listView.currentIndex = prop.translator.index

    KeyCap { tint: Theme.line }
    TYXTextLayer { leftPadding: 12; color: Theme.text; font { family: Theme.fontFamily; pixelSize: 15 } }
    Label { x: box.width - 26; height: box.height; text: "▼"; color: Theme.dimText; font.pixelSize: 12 }
    Hint {
        title: "List"
        text: "A TYXComboBox. Its popup opens in the main window's foreground."
        shortcut: "Up, Down, Enter"
    }

    TYXComboBoxMenu {
        model: box.prop.translator.entries
        foregroundDelegateMaximumHeight: 220
        backgroundDelegate: PopupBackground {}
        scrollBarDelegate: ScrollBar {}
        listItemDelegate: Label {
            height: 40
            leftPadding: 12
            text: parent ? parent.text : ""
            font.bold: !!parent && parent.isCurrentItem
            color: parent && (parent.isCurrentItem || parent.hovered) ? Theme.accent : Theme.text
        }
    }
}
