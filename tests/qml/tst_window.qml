import QtQuick 2.12
import TestSupport 1.0
import tyxQuick 1.0

// The main window and the small helpers.
TYXMainWindow {
    id: root
    width: 300; height: 200

    ControlTest {
        id: test

        readonly property url dialog: Qt.resolvedUrl("data/Dialog.qml")
        readonly property string notice: "TYXMainWindow: asynchronous loading not supported."

        function test_dialogsStackInTheForeground() {
            const pinned = make("Item { property bool alwaysOnTop }", root.foreground)
            const first = root.openDialog(dialog)
            const component = Qt.createComponent(dialog)
            const second = root.openDialogComponentWithProperties(component, false, null, { title: "Two" })
            compare([first.z, second.z, pinned.z], [1, 2, 4])
            compare([second.parent, second.title, second.activeFocus], [root.foreground, "Two", true])
            destroyNow(second)
            verify(first.activeFocus)
            destroyNow(first)

            const inside = root.openDialogWithProperties(dialog, false, test, { title: "Three" })
            compare([inside.parent, inside.title], [test, "Three"])
            destroyNow(inside)
        }

        function test_aMissingFileOpensNothingAndSaysWhy() {
            compare(root.openDialog(Qt.resolvedUrl("data/Missing.qml")), undefined)
            verify(/Missing\.qml/.test(root.createComponentErrorString))
        }

        function test_incubation() {
            Support.ignoreError(notice)
            const incubator = root.openDialogComponent(Qt.createComponent(dialog), true)
            until(() => incubator.status === Component.Ready)
            compare(incubator.object.parent, root.foreground)
            destroyNow(incubator.object)
        }

        function test_aFailedIncubationSaysSo() {
            root.createComponentErrorString = ""
            const holder = make("Item { property Component part: Item {} }")
            Support.ignoreError(notice)
            const incubator = root.openDialogComponent(holder.part, true)
            destroyNow(holder)
            until(() => incubator.status === Component.Error)
            verify(root.createComponentErrorString !== "")
        }

        function test_anIncubationThatFailsAtOnceSaysSo() {
            root.createComponentErrorString = ""
            // It compiles, but cannot be created: the loader has no item.
            const holder = make("Item { property Component part: Loader { item.objectName: 'none' } }")
            Support.ignoreError(notice)
            Support.withoutIncubation(() => root.openDialogComponent(holder.part, true))
            verify(/^Cannot create/.test(root.createComponentErrorString))

            Support.ignoreError(notice)
            ignoreWarning("QQmlComponent: Component is not ready")
            root.openDialogComponent(Qt.createComponent("data/Missing.qml"), true)
            verify(/Missing\.qml/.test(root.createComponentErrorString))
        }

        function test_batteryChargesAndDrainsUpToItsLimits() {
            const power = make("TYXMainWindow { visible: false; useFakeAC: true }").fakeAC
            power.chargeSimulator.interval = 1
            power.batteryPower = 0.99
            verify(power.isCharging)
            until(() => !power.chargeSimulator.running)
            compare([power.batteryPower, power.isCharging], [1, false])

            power.batteryPower = 0.01
            power.isOnACPower = false
            until(() => !power.chargeSimulator.running)
            compare(power.batteryPower, 0)
        }

        function test_delayedActionPulsesAndThenActs() {
            const delayed = make("TYXDelayedAction { animationItem: this; animationDelay: 1; actionDelay: 1e7 }")
            const actions = record(delayed.action)
            delayed.start()
            until(() => delayed.opacity < 0.9)
            delayed.enabled = false
            delayed.start()
            compare([delayed.running, delayed.opacity, actions.length], [false, 1, 0])

            delayed.enabled = true
            delayed.restart()
            until(() => delayed.opacity < 0.9)
            delayed.actionDelay = 1
            until(() => actions.length === 1)
            compare([delayed.running, delayed.opacity], [false, 1])
        }

        function test_delayedActionDoesNotPulseAfterItActed_data() {
            return [{ tag: "due together", animationDelay: 1 }, { tag: "due later", animationDelay: 50 }]
        }

        function test_delayedActionDoesNotPulseAfterItActed(row) {
            const delayed = make("TYXDelayedAction { animationItem: this; actionDelay: 1 }")
            const actions = record(delayed.action)
            delayed.animationDelay = row.animationDelay
            delayed.start()
            until(() => actions.length === 1)

            const pulses = record(delayed.opacityChanged)
            const witness = make("Item { SequentialAnimation on x { PauseAnimation { duration: 60 }"
                                 + " NumberAnimation { to: 1; duration: 100 } } }")
            until(() => witness.x === 1)
            compare([pulses.length, delayed.opacity], [0, 1])
        }

        function test_cacheItemFollowsTheWindowUnlessOverridden() {
            const layers = ["", "useCache: true;"]
                .map(more => make("TYXCacheItem { " + more + " Text {} }").children[0].layer)
            compare(layers.map(layer => layer.enabled), [false, true])
            root.cacheItems = true
            compare(layers.map(layer => layer.enabled), [true, true])
            root.cacheItems = false
        }

        function test_blockerKeepsInputFromWhatLiesBelow() {
            const area = make(`MouseArea {
                property int events: 0
                width: 50; height: 50; acceptedButtons: Qt.AllButtons
                onPressed: ++events
                onWheel: ++events
                TYXMouseEventBlocker {}
            }`)
            const useMouse = () => {
                mouseClick(area)
                mouseClick(area, 5, 5, Qt.MiddleButton)
                mouseWheel(area, 5, 5, 0, 120)
            }
            useMouse()
            compare(area.events, 0)
            area.children[0].visible = false
            useMouse()
            compare(area.events, 3)
        }
    }
}
