import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXKnob with its name above and its value below. Its layers have a square of `size` in the middle.
TYXKnob {
    id: knob

    property string title
    property real size: 64
    property color tint: Theme.accent

    width: size + 20
    height: size + 40

    Caption { anchors.horizontalCenter: parent.horizontalCenter; text: knob.title; font.pixelSize: 10 }
    Readout { anchors.verticalCenterOffset: knob.size / 2 + 8 }
    Hint { title: knob.title; text: "A TYXKnob. Drag up or down, or turn the wheel."; shortcut: "Double click: reset" }
}
