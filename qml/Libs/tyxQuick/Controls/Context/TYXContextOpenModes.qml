import QtQuick 2.12

// The bits of a TYXContext's `openMode`.
//
//     TYXContext { openMode: openModes.rightButtonClick | openModes.leftButtonDoubleClick }
QtObject {
    readonly property int leftButtonClick: 0x01
    readonly property int rightButtonClick: 0x02
    readonly property int leftButtonDoubleClick: 0x04
}
