import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"

// The main window's simulated battery. A click pulls the plug or puts it back.
TYXButton {
    id: battery

    property QtObject power

    height: 44
    enabled: true

    onClicked: power.isOnACPower = !power.isOnACPower

    KeyCap { tint: Theme.line; restColor: Theme.panel }
    Hint { title: "Power"; text: "The battery that TYXMainWindow simulates."; shortcut: "Click: mains on or off" }

    TYXProgressBar {
        id: cell
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        radius: 3
        color: Theme.well
        border.color: Theme.dimText
        barPadding: 3
        progress: battery.power.batteryPower
        progressBarColor: progress < 0.2 ? Theme.danger : Theme.good

        Rectangle { x: cell.width; y: 5; width: 2; height: 5; color: Theme.dimText }
    }

    Label {
        anchors { fill: parent; leftMargin: 60 }
        text: Math.round(100 * cell.progress) + " %  "
              + (battery.power.isCharging ? "charging" : battery.power.isOnACPower ? "mains" : "battery")
        color: Theme.dimText
        font.pixelSize: 12
    }
}
