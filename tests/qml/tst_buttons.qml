import QtQuick 2.12
import TestSupport 1.0
import tyxQuick 1.0

TYXMainWindow {
    id: root
    width: 300; height: 200

    ControlTest {
        function button(type, translator, more) {
            const made = make(type + " { width: 60; height: 40; " + (more || "") + " }")
            made.prop = handle(translator)
            return made
        }

        function last(list) {
            return list[list.length - 1]
        }

        function test_stateFollowsPointerAndProperty() {
            const key = button("TYXButton", "TwoStateTranslator {}")
            const states = record(key.buttonStateChanged)
            const steps = [
                [() => mouseMove(key, 10, 10), "HoverOnUp"],
                [() => mousePress(key), "Down"],
                [() => mouseRelease(key), "Up"],
                [() => { leave(); key.prop.translator.state = true }, "Down"],
                [() => mouseMove(key, 10, 10), "HoverOnDown"],
                [() => leave(), "Down"],
                [() => key.stateProp = handle("TwoStateTranslator {}"), "Up"],
                [() => key.prop.translator.editable = false, "Inactive"]
            ]
            for (const step of steps) {
                step[0]()
                compare(last(states), step[1])
            }
            verify(key.activeFocus)
        }

        function test_withoutATranslatorItIsInactiveUnlessItKeepsItsState() {
            const key = make(`TYXButton {
                property var report
                onButtonStateChanged: report = [newState, handleContentOpacity]
            }`)
            compare([key.enabled, key.report], [false, ["Inactive", false]])
            key.keepButtonStateWhenDisabled = true
            compare(key.report, ["Up", true])
        }

        function test_aChangeOfTheShiftStateRefreshesTheLook() {
            const key = button("TYXButton", "TwoStateTranslator {}")
            key.shiftProp = handle("TwoStateTranslator {}")
            const states = record(key.buttonStateChanged)
            key.shiftProp.translator.state = true
            compare(states, ["Up"])
        }

        // The property's value after the press and after the release of two clicks.
        function test_kinds_data() {
            const twoState = "TwoStateTranslator {}"
            const early = "toggleOnPressed: true"
            return [
                { tag: "action", type: "TYXActionButton", translator: twoState, values: [1, 1, 1, 1] },
                { tag: "click action", type: "TYXClickActionButton", translator: twoState, values: [0, 1, 1, 1] },
                { tag: "hold", type: "TYXHoldButton", translator: twoState, values: [1, 0, 1, 0] },
                { tag: "toggle", type: "TYXToggleButton", translator: twoState, values: [0, 1, 1, 0] },
                { tag: "toggle early", type: "TYXToggleButton", translator: twoState, more: early,
                  values: [1, 1, 0, 0] },
                { tag: "auto", type: "TYXAutoButton", translator: twoState, values: [0, 1, 1, 0] },
                { tag: "auto early", type: "TYXAutoButton", translator: twoState, more: early, values: [1, 1, 0, 0] },
                { tag: "auto hold", type: "TYXAutoButton", translator: "HoldTranslator {}", values: [1, 0, 1, 0] },
                { tag: "auto integer", type: "TYXAutoButton", translator: "IntegerTranslator {}",
                  values: [1, 0, 1, 0] },
                { tag: "auto trigger", type: "TYXAutoButton", values: [1, 1, 1, 1],
                  translator: "QtObject { property int type: 3; property bool editable: true; property bool state; "
                              + "property real value: state }" },
                { tag: "auto unknown", type: "TYXAutoButton", translator: "ContinuousTranslator {}",
                  values: [0, 0, 0, 0] }
            ]
        }

        function test_kinds(row) {
            const key = button(row.type, row.translator, row.more)
            const values = []
            for (const act of [mousePress, mouseRelease, mousePress, mouseRelease]) {
                act(key)
                values.push(key.prop.translator.value)
            }
            compare(values, row.values)
        }

        function test_aModifierAloneChoosesItsProperty_data() {
            return [
                { tag: "Shift", modifiers: Qt.ShiftModifier, states: [false, true, false] },
                { tag: "Alt", modifiers: Qt.AltModifier, states: [false, false, true] },
                { tag: "Shift and Control", modifiers: Qt.ShiftModifier | Qt.ControlModifier,
                  states: [true, false, false] },
                { tag: "Shift, unbound", modifiers: Qt.ShiftModifier, unbound: true, states: [true, false, false] }
            ]
        }

        function test_aModifierAloneChoosesItsProperty(row) {
            const key = button("TYXActionButton", "TwoStateTranslator {}")
            key.shiftProp = handle("TwoStateTranslator {}")
            key.altProp = handle("TwoStateTranslator {}")
            const translators = [key.prop, key.shiftProp, key.altProp].map(prop => prop.translator)
            if (row.unbound)
                key.shiftProp.translator = null
            mouseClick(key, 5, 5, Qt.LeftButton, row.modifiers)
            compare(translators.map(translator => translator.state), row.states)
        }

        function test_aHeldStateEndsHoweverThePressEnds_data() {
            const kinds = [["TYXHoldButton", "HoldTranslator"], ["TYXAutoButton", "HoldTranslator"],
                           ["TYXAutoButton", "IntegerTranslator"]]
            const endings = {
                stolen: key => Support.stealMouse(root),
                hidden: key => key.visible = false,
                destroyed: key => destroyNow(key),
                rebound: key => { key.prop.translator = null; mouseRelease(key) }
            }
            const rows = []
            for (const kind of kinds) {
                for (const ending in endings)
                    rows.push({ tag: kind + " " + ending, type: kind[0], translator: kind[1], end: endings[ending] })
            }
            return rows
        }

        function test_aHeldStateEndsHoweverThePressEnds(row) {
            const key = button(row.type, row.translator + " {}")
            const translator = key.prop.translator
            mousePress(key)
            compare(translator.value, 1)
            row.end(key)
            compare(translator.value, 0)
            mouseRelease(root)
        }

        // A dialog window whose content belongs to a page that goes while the mouse holds a key in it.
        function test_aHeldKeyMayGoWithThePageThatOwnsItsDialog() {
            const page = make("Loader { sourceComponent: Component { Item {} } }")
            const content = root.openDialog(Qt.resolvedUrl("data/KeyNotice.qml"), false, page.item)
            const key = content.key
            key.prop = handle("HoldTranslator {}")
            const translator = key.prop.translator
            tyxQuickRoot.openDialog(content)
            waitForRendering(key)
            mousePress(key)
            compare(translator.value, 1)
            page.sourceComponent = undefined
            Support.runDeferredDeletes()
            compare(translator.value, 0)
            mouseRelease(root)
        }

        function test_aStolenPressDoesNotLeaveTheButtonDown() {
            const key = button("TYXToggleButton", "TwoStateTranslator {}")
            const states = record(key.buttonStateChanged)
            mousePress(key)
            mouseMove(key, 100, 100)
            compare(last(states), "Down")
            Support.stealMouse(root)
            compare(last(states), "Up")
            mouseRelease(root)
        }

        function test_theTranslatorMayGoDuringAPress_data() {
            return ["ClickAction", "Hold", "Toggle", "Auto", "Cycle", "StringList"].map(kind => ({ tag: kind }))
        }

        function test_theTranslatorMayGoDuringAPress(row) {
            const key = button("TYX" + row.tag + "Button", "")
            const translator = key.prop.translator = make("HoldTranslator {}")
            const states = record(key.buttonStateChanged)
            mousePress(key)
            destroyNow(translator)
            mouseRelease(key)
            compare(last(states), "Inactive")
        }

        function test_cycleWrapsBothWays() {
            const key = button("TYXCycleButton", 'ListTranslator { entries: ["a", "b", "c"] }', "TYXTextLayer {}")
            const shown = [Qt.LeftButton, Qt.LeftButton, Qt.LeftButton, Qt.RightButton, Qt.RightButton].map(which => {
                mouseClick(key, 5, 5, which)
                return key.children[0].text
            })
            compare(shown, ["b", "c", "a", "c", "b"])
        }

        function test_cycleLeavesAnEmptyListAlone() {
            const key = button("TYXCycleButton",
                               "QtObject { property bool editable: true; property int numEntries; property var index }")
            const clicks = record(key.clicked)
            const writes = record(key.prop.translator.indexChanged)
            mouseClick(key, 5, 5, Qt.LeftButton)
            mouseClick(key, 5, 5, Qt.RightButton)
            compare([clicks.length, writes.length], [2, 0])
        }

        function test_listButtonWritesOnlyANewIndexUnlessItAlwaysSends() {
            const key = button("TYXStringListButton", "QtObject {}", "index: 2")
            const writes = []
            const list = make("QtObject { property bool editable: true; property var index: 0 }")
            list.indexChanged.connect(() => writes.push(list.index))
            key.prop.translator = list
            verify(!key.buttonActive)
            mouseClick(key)
            mouseClick(key)
            verify(key.buttonActive)
            compare(writes, [2])
            key.alwaysSend = true
            mouseClick(key)
            compare(writes, [2, 2])
        }

        // Each look is told from the others by its colour.
        readonly property var looks: ({
            up: "#000001", down: "#000002", upHover: "#000003", downHover: "#000004",
            inactive: "#000005", flash: "#000006"
        })

        function layers() {
            const each = write => Object.keys(looks).map(look => write(look, "'" + looks[look] + "'")).join("\n")
            const colours = each((look, colour) => `property color ${look}Color: ${colour}`)
            const components = each((look, colour) => `property Component ${look}: Rectangle { color: ${colour} }`)
            return [
                { tag: "colours", layer: `TYXButtonLayer { content: Component { Rectangle { ${colours} } } }` },
                { tag: "components", layer: `TYXComponentButtonLayer { content: QtObject { ${components} } }` }
            ]
        }

        function lookOf(key) {
            return Object.keys(looks).find(look => Qt.colorEqual(looks[look], key.children[0].item.color))
        }

        function test_layerShowsEveryLook_data() {
            return layers()
        }

        function test_layerShowsEveryLook(row) {
            const key = button("TYXButton", "TwoStateTranslator {}", row.layer)
            const translator = key.prop.translator
            const steps = [
                [() => mouseMove(key, 10, 10), "upHover"],
                [() => leave(), "up"],
                [() => translator.state = true, "down"],
                [() => mouseMove(key, 10, 10), "downHover"],
                [() => translator.flashing = true, "flash"],
                [() => translator.flashing = false, "downHover"],
                [() => translator.flashing = true, "flash"],
                [() => { leave(); translator.state = false }, "flash"],
                [() => key.flashing = false, "up"],
                [() => key.flashing = true, "flash"],
                [() => translator.flashing = false, "up"],
                [() => translator.editable = false, "inactive"]
            ]
            steps.forEach((step, number) => {
                step[0]()
                compare(lookOf(key), step[1], "step " + number)
            })
        }

        function test_layerJoinsAndLeavesAButtonThatIsFlashing_data() {
            return layers()
        }

        function test_layerJoinsAndLeavesAButtonThatIsFlashing(row) {
            const key = button("TYXButton", "TwoStateTranslator { flashing: true }")
            const added = make(row.layer, key)
            compare(lookOf(key), "flash")
            destroyNow(added)
            mouseClick(key)
        }

        function test_plainLayers() {
            const key = button("TYXButton", "TwoStateTranslator { flashing: true }", `
                TYXTextButtonLayer {
                    text: "Mute"
                    content: Component { QtObject { property color color; property color upColor: "red" } }
                }
                TYXSimpleButtonLayer { content: Component { Item {} } }
                TYXIconButtonLayer { mirrorContent: true; content: Component { Image { width: 20; height: 10 } } }`)
            const [caption, simple, icon] = Array.from(key.children)
            verify(Qt.colorEqual(caption.children[0].color, "red"), "no flash colour, so flashing is ignored")
            verify(caption.implicidTextWidth > 0)
            compare([simple.item.width, simple.item.height], [60, 40])
            compare([icon.x, icon.y, icon.item.mirror], [20, 15, true])
        }

        function test_animatedLayersRunWhileFlashing() {
            const key = button("TYXButton", "TwoStateTranslator {}", `
                TYXPulsingButtonLayer {}
                TYXJumpingButtonLayer {}
                TYXSyncedFlashingButtonLayer { content: Rectangle {} }`)
            const [pulsing, jumping, synced] = Array.from(key.children)
            const hops = record(jumping.yChanged)
            synced.pFlash = handle("TwoStateTranslator { state: true }")
            verify(!synced.visible)

            key.prop.translator.flashing = true
            until(() => pulsing.opacity < 0.9 && hops.length > 0 && synced.opacity === 0.5)
            synced.pFlash.translator.state = false
            until(() => !synced.visible)
            key.prop.translator.flashing = false
            until(() => pulsing.opacity === 1)
        }

        function test_flashingTextLightsUpAndSettles() {
            const key = button("TYXButton", "IntegerTranslator {}",
                               "TYXCenteredFlashingTextLayer { textColor: 'blue' }")
            const label = key.children[0]
            until(() => Qt.colorEqual(label.color, "blue"))
            key.prop.translator.unnormalized = 7
            compare(label.text, "7")
            verify(Qt.colorEqual(label.color, "white"))
            until(() => Qt.colorEqual(label.color, "blue"))
            label.textColor = "red"
            verify(Qt.colorEqual(label.color, "red"))
        }
    }
}
