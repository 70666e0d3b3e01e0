import QtQml 2.12

// A translator can be as small as this.
QtObject {
    property string string
    property bool editable: true
}
