import QtQuick 2.12
import "../Buttons"

// A button that opens and closes the menus among its children. It is down while they are open.
//
//     TYXContext {
//         anchors.fill: parent
//         TYXContextMenu { content: TYXForegroundLayerMenuContent { width: 160; height: 90 } }
//     }
TYXButton {
    id: contextButton

    // The gestures that open the menu: bits of `openModes`.
    property int openMode: openModes.rightButtonClick
    property TYXContextOpenModes openModes: TYXContextOpenModes {}
    property bool opened: false
    // Where the last click was.
    property vector2d pressedPos

    signal menuOpened()
    signal menuClosed(string reason)

    function open() {
        opened = true
        menuOpened()
    }

    function close(reason) {
        closeTimer.stop()
        opened = false
        menuClosed(reason || "")
    }

    // Leaves the menu up for a moment, so that the user sees what was chosen.
    function delayedClose() {
        closeTimer.start()
    }

    function openOrClose() {
        forceActiveFocus()
        if (opened)
            close()
        else
            open()
    }

    objectName: "TYXContext"
    enabled: true
    buttonActive: opened
    acceptedButtons: (openMode & (openModes.leftButtonClick | openModes.leftButtonDoubleClick) ? Qt.LeftButton : 0)
                     | (openMode & openModes.rightButtonClick ? Qt.RightButton : 0)

    onClicked: {
        pressedPos = Qt.vector2d(mouseX, mouseY)
        // The overlay of this context's menu marks a press that closes the menu and goes on: when such a press
        // comes here, its click has nothing left to do.
        if (_pressMarked)
            return
        if (mouse.button === Qt.LeftButton && openMode & openModes.leftButtonClick
                || mouse.button === Qt.RightButton && openMode & openModes.rightButtonClick)
            openOrClose()
    }
    onDoubleClicked: {
        if (mouse.button === Qt.LeftButton && openMode & openModes.leftButtonDoubleClick)
            openOrClose()
    }

    Timer {
        id: closeTimer
        interval: 100
        onTriggered: contextButton.close()
    }
}
