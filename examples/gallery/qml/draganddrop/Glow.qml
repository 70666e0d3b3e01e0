import QtQuick 2.12

// Lights its parent up while a drag that it would take is over it.
Rectangle {
    property color tint
    property bool lit: false
    // An outline alone shows that a drag elsewhere would be welcome.
    property bool outlined: false

    anchors.fill: parent
    color: Qt.rgba(tint.r, tint.g, tint.b, lit ? 0.25 : 0)
    border { color: tint; width: lit ? 2 : 1 }
    radius: 6
    opacity: lit || outlined ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 120 } }
}
