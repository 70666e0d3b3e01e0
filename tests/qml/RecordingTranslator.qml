import QtQml 2.12

// A translator that only notes the calls it gets.
QtObject {
    property bool editable: true
    property real value: 0.5
    property real grid: 0
    property real minimum: 0
    property real maximum: 1
    property var calls: []

    function incValue(amount, limit, wrapTo, wrap, useGrid) {
        calls.push(["inc", +amount.toFixed(6), limit, wrapTo, wrap, useGrid].join())
    }

    function decValue(amount, limit, wrapTo, wrap, useGrid) {
        calls.push(["dec", +amount.toFixed(6), limit, wrapTo, wrap, useGrid].join())
    }
}
