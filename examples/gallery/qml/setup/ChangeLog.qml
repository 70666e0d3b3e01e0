import QtQuick 2.12
import "../controls"
import "../look"

// A list of what has been changed, newest first, with a scroll bar.
Item {
    function add(setting, value) {
        entries.insert(0, { setting: setting, value: value })
        if (entries.count > 100)
            entries.remove(100)
    }

    function clear() {
        entries.clear()
    }

    Well {}

    ListView {
        id: list
        anchors { fill: parent; margins: 1; leftMargin: 12; rightMargin: bar.width }
        clip: true
        model: ListModel { id: entries }

        delegate: Label {
            width: list.width
            height: 36
            text: model.setting
            color: Theme.dimText
            font.pixelSize: 13

            Label { anchors.fill: parent; text: model.value; font.pixelSize: 13; horizontalAlignment: Text.AlignRight }
        }
    }

    ScrollBar { id: bar; x: parent.width - width; height: parent.height; delegate: list }
}
