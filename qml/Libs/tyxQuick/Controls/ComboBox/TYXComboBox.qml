import QtQuick 2.12
import "../Context"

// A button that opens a list to choose from. It keeps no selection: the host takes the choice from the signal.
//
//     TYXComboBox {
//         prop: sampleRate
//         onCurrentIndexChanged: prop.translator.index = currentIndex
//         onComboBoxOpened: listView.currentIndex = prop.translator.index
//         TYXTextLayer {}
//         TYXComboBoxMenu { model: sampleRates }
//     }
TYXContext {
    // Both are emitted by the popup.
    signal currentIndexChanged(int currentIndex)
    signal comboBoxOpened(ListView listView)

    objectName: "TYXComboBox"
    openMode: openModes.leftButtonClick
    preventStealing: true
}
