import QtQuick 2.12
import "../../Controls/Foreground"

// The top item of an application. Give it the id `root`: menus, progress bars and cache items find it by that.
//
//     TYXMainWindow {
//         id: root
//         TYXButton { enabled: true; onClicked: root.openDialog(Qt.resolvedUrl("About.qml")) }
//     }
Item {
    id: root

    // The switch for all TYXCacheItems.
    property bool cacheItems: false
    // Why the last creation failed.
    property string createComponentErrorString
    property TYXIndeterminateProgressBarHelper indeterminateProgressBarHelper: TYXIndeterminateProgressBarHelper {}
    // The default parent of dialogs and menus, above everything else.
    property alias foreground: foregroundItem

    // Runs `fakeAC`, a battery to develop against on a machine that has none.
    property bool useFakeAC: false
    property QtObject fakeAC: QtObject {
        id: power

        property bool hasBattery: true
        property bool isOnACPower: true
        property bool isCharging: isOnACPower && batteryPower < 1.0
        property real batteryPower: 0.5
        property Timer chargeSimulator: Timer {
            interval: 250
            repeat: true
            running: root.useFakeAC
            onTriggered: power.batteryPower += power.isOnACPower ? 0.003 : -0.003
        }

        onIsOnACPowerChanged: chargeSimulator.start()
        onBatteryPowerChanged: {
            if (batteryPower < 0 || batteryPower > 1) {
                chargeSimulator.stop()
                batteryPower = batteryPower < 0 ? 0 : 1
            }
        }
    }

    // All six create an item inside the window, in `parentItem` or else in the foreground. They return the item,
    // an incubator if `asynchronously` is set, or nothing on failure. The caller destroys the item.
    function openDialog(qml, asynchronously, parentItem) {
        return createComponentFromQml(qml, asynchronously, parentItem, {})
    }

    function openDialogWithProperties(qml, asynchronously, parentItem, properties) {
        return createComponentFromQml(qml, asynchronously, parentItem, properties)
    }

    function openDialogComponent(component, asynchronously, parentItem) {
        return createComponent(component, asynchronously, parentItem, {})
    }

    function openDialogComponentWithProperties(component, asynchronously, parentItem, properties) {
        return createComponent(component, asynchronously, parentItem, properties)
    }

    function createComponentFromQml(qml, asynchronously, parentItem, properties) {
        const component = Qt.createComponent(qml)
        if (component && component.status !== Component.Error)
            return createComponent(component, asynchronously, parentItem, properties)
        _reportFailure("TYXMainWindow error while creating Component:",
                       component ? component.errorString() : "The URL is empty")
    }

    function createComponent(component, asynchronously, parentItem, properties) {
        parentItem = parentItem || foreground
        properties = properties || {}
        if (!asynchronously)
            return component.createObject(parentItem, properties)

        console.error("TYXMainWindow: asynchronous loading not supported.")
        const incubator = component.incubateObject(parentItem, properties)
        // An incubator does not tell QML why it failed, and the component may be gone by then.
        const error = component.errorString() || "Cannot create " + component.url
        const reportIfFailed = function(status) {
            if (status === Component.Error)
                root._reportFailure("TYXMainWindow error while incubating Component:", error)
        }
        if (incubator && incubator.status === Component.Loading)
            incubator.onStatusChanged = reportIfFailed
        else
            reportIfFailed(incubator ? incubator.status : Component.Error)
        return incubator
    }

    function _reportFailure(heading, error) {
        createComponentErrorString = error
        print("\n", heading, error, "\n")
    }

    objectName: "TYXMainWindow"
    width: 1280
    height: 800

    onUseFakeACChanged: if (useFakeAC) console.log("Using dummy power source!")

    // A press on an empty part of the window takes the focus from text fields.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: forceActiveFocus()
    }

    TYXForeground {
        id: foregroundItem
        z: 9999900
    }
}
