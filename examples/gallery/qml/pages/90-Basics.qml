import QtQuick 2.12
import tyxQuick 1.0
import "../look"

Panel {
    title: "Type"
    note: "TYXFont"

    TYXFont {
        id: display
        family: Theme.fontFamily
        pointSizeF: 32
    }

    Label {
        text: "The same size on every screen"
        font: display.font
    }
}
