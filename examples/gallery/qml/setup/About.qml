import QtQuick 2.12
import tyxQuick 1.0
import "qrc:///Libs/tyxQuick/QtGraphicalEffects" as Effects

// A dialog inside the window, over a blurred and faded picture of `backdrop`.
TYXForegroundLayer {
    id: dialog

    property Item backdrop
    readonly property rect area: backdrop ? backdrop.mapToItem(root, 0, 0, backdrop.width, backdrop.height)
                                          : Qt.rect(0, 0, 0, 0)

    onClose: destroy()
    onCloseWithReason: destroy()
    onBackdropChanged: if (!backdrop) destroy()

    Effects.FastBlur {
        id: blur
        width: faded.width
        height: faded.height
        source: dialog.backdrop
        radius: 48
        visible: false
    }

    Effects.Desaturate {
        id: faded
        x: dialog.area.x
        y: dialog.area.y
        width: dialog.area.width
        height: dialog.area.height
        source: blur
        desaturation: 0.7
        textureSize: Qt.size(width / 2, height / 2)
    }

    Notice {
        anchors.centerIn: faded
        title: "Studio Eight"
        text: "An imaginary recorder and mixer, made to show tyxQuick. "
              + "This dialog is an item in the main window's foreground."
        onClose: dialog.close()

        TYXMouseEventBlocker { z: -1 }
    }
}
