import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A TYXTextInputField in a recess.
TYXTextInputField {
    id: field

    height: 40
    leftPadding: 12
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    maximumLength: 24
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.well
    font { family: Theme.fontFamily; pixelSize: 15 }
    selectAllOnActiveFocus: true
    allowEmptyString: false

    Well { highlighted: field.activeFocus }
}
