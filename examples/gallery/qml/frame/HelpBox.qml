import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// Shows a TYXTooltip. A place of its own suits a touch screen, where a finger would cover a bubble.
Panel {
    id: box

    property TYXTooltip tooltip

    height: 168
    title: tooltip ? tooltip.title : "Help"

    Label {
        anchors { fill: parent; bottomMargin: 16 }
        text: box.tooltip ? box.tooltip.text : "Touch a control, or point at it, to read about it here."
        color: Theme.dimText
        font.pixelSize: 12
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
    }

    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        text: box.tooltip ? box.tooltip.shortcut : ""
        color: Theme.cool
        font.pixelSize: 11
    }
}
