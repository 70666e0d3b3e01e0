import QtQuick 2.12
import TestSupport 1.0
import tyxQuick 1.0

// Knob, slider and switch.
TYXMainWindow {
    id: root
    width: 300; height: 300

    ControlTest {
        readonly property string knob: "TYXKnob { width: 100; height: 100; "
        readonly property string fader: "TYXSlider { width: 40; height: 200; "
        readonly property string panner: "TYXSlider { width: 200; height: 40; "

        function control(opening, translator) {
            const made = make(opening + " }")
            made.prop = handle(translator)
            return made
        }

        function inc(amount, useGrid) { return ["inc", amount, 1, 0, false, !!useGrid].join() }
        function dec(amount, useGrid) { return ["dec", amount, 0, 1, false, !!useGrid].join() }
        function up(pixels) { return Qt.point(0, -pixels) }

        function test_drag_data() {
            const steady = "ignoreMouseAcceleration: true"
            const grid = "grid: 0.25"
            return [
                { tag: "knob", control: knob, moves: [up(3), up(-2)], calls: [inc(0.03), dec(0.02)] },
                { tag: "knob, fine", control: knob, fine: true, moves: [up(3)], calls: [inc(0.01)] },
                { tag: "knob, inverted", control: knob + "inverted: true", moves: [up(3)], calls: [dec(0.03)] },
                { tag: "knob, grid", control: knob, host: grid, moves: [up(3)], calls: [inc(0.75, true)] },
                { tag: "knob, grid, fine", control: knob, host: grid, fine: true, moves: [up(3)],
                  calls: [inc(0.25, true)] },
                { tag: "knob, steps", control: knob + "steps: 8", moves: [up(4), up(4), up(3), up(-5), up(-2)],
                  calls: [inc(0), inc(0), dec(0)] },
                { tag: "fader", control: fader, moves: [up(4), Qt.point(9, 0)], calls: [inc(0.04)] },
                { tag: "fader, fine", control: fader, fine: true, moves: [up(4)], calls: [inc(0.001)] },
                { tag: "fader, steady", control: fader + steady, moves: [up(9)], calls: [inc(0.01)] },
                { tag: "fader, grid", control: fader, host: grid, moves: [up(2)], calls: [inc(0.5, true)] },
                { tag: "fader, grid, steady", control: fader + steady, host: grid, moves: [up(9)],
                  calls: [inc(0.25, true)] },
                { tag: "right lowers", control: panner, moves: [Qt.point(5, 0), up(9)], calls: [dec(0.05)] },
                { tag: "right, inverted", control: panner + "inverted: true", moves: [Qt.point(5, 0)],
                  calls: [inc(0.05)] }
            ]
        }

        function test_drag(row) {
            const item = control(row.control, "RecordingTranslator { " + (row.host || "") + " }")
            Support.pressAndMove(item, row.moves, row.fine ? Qt.ControlModifier : Qt.NoModifier)
            Support.release()
            compare(item.prop.translator.calls, row.calls)
            verify(item.activeFocus)
        }

        function test_wheel_data() {
            return [
                { tag: "knob", control: knob, calls: [inc(0.01), dec(0.02)] },
                { tag: "vertical", control: fader, calls: [inc(0.01), dec(0.02)] },
                { tag: "horizontal", control: panner, calls: [dec(0.01), inc(0.02)] }
            ]
        }

        function test_wheel(row) {
            const item = control(row.control, "RecordingTranslator {}")
            mouseWheel(item, 5, 5, 0, 120)
            mouseWheel(item, 5, 5, 0, -240)
            mouseWheel(item, 5, 5, 120, 0)
            mousePress(item)
            mouseWheel(item, 5, 5, 0, 120)
            mouseRelease(item)
            compare(item.prop.translator.calls, row.calls)
        }

        function test_doubleClickResets_data() {
            const host = "ContinuousTranslator { defaultValue: 0.25; unnormalized: 1 }"
            return [
                { tag: "knob", control: knob, host: host, value: 0.25 },
                { tag: "host without a default", control: knob, host: "RecordingTranslator {}", value: 0.5 },
                { tag: "slider", control: fader, host: host, value: 0.25 },
                { tag: "slider that cannot", control: fader + "canReset: false", host: host, value: 1 }
            ]
        }

        function test_doubleClickResets(row) {
            const item = control(row.control, row.host)
            mouseDoubleClickSequence(item)
            compare(item.value, row.value)
        }

        function test_shiftClickOnAKnob() {
            const item = control(knob, "ContinuousTranslator {}")
            item.shiftProp = handle("TwoStateTranslator {}")
            mouseClick(item)
            verify(!item.shiftValue)
            mouseClick(item, 5, 5, Qt.LeftButton, Qt.ShiftModifier)
            verify(item.shiftValue)

            item.shiftProp = handle("TriggerTranslator {}")
            const triggers = record(item.shiftProp.translator.triggered)
            mouseClick(item, 5, 5, Qt.LeftButton, Qt.ShiftModifier)
            compare(triggers.length, 1)
        }

        function test_theTranslatorMayGoDuringADrag_data() {
            return [{ tag: "knob", control: knob }, { tag: "slider", control: fader + "inverted: true" }]
        }

        function test_theTranslatorMayGoDuringADrag(row) {
            const item = control(row.control, "ContinuousTranslator { minimum: -1 }")
            verify(item.bipolar)
            Support.pressAndMove(item, [up(10)])
            fuzzyCompare(item.value, 0.6, 1e-9)
            item.prop.translator = null
            Support.moveBy(up(10))
            item.setValue(1, false)
            Support.release()
            compare([item.enabled, item.value, item.softValue, item.bipolar, item.useGrid], [false, 0, 0, false, false])
        }

        function test_knobLayersFollowTheValue() {
            const item = control(knob + `
                TYXSimpleKnobLayer { content: Component { Item {} } }
                TYXAnimatedImageKnobLayer {}`, "ContinuousTranslator { unnormalized: 0.255 }")
            const [line, film] = Array.from(item.children)
            film.content = make("Item { property Component strip: Item { property int currentFrame; "
                                + "property int totalFrameCount: 40 } }").strip
            compare([line.x, line.width, line.height, film.item.currentFrame], [25, 2, 100, 10])
            item.inverted = true
            compare([line.x, film.item.currentFrame], [74, 29])
            item.prop.translator.editable = false
            until(() => line.opacity === 0.75)
        }

        function test_svgLayerTurnsTheNamedParts() {
            const item = control(knob + `
                TYXSvgKnobLayer {
                    content: Component {
                        Item {
                            property real angleOffset: 45
                            property real normalizedCoronaAnchorPos: 0.5
                            property var parts: ({})
                            function setRotateAroundPoint(id, angle, x, y, flag) { parts[id] = [angle, x, y, flag] }
                            function setStrokeDashOffset(id, offset) { parts[id + " dash"] = offset }
                            function setOpacity(id, opacity) { parts[id + " opacity"] = opacity }
                            width: 80; height: 60
                        }
                    }
                }`, "ContinuousTranslator { unnormalized: 0.25; softValue: 1 }")
            const parts = item.children[0].item.parts
            const turned = angle => [angle, 40, 30, true]
            compare(parts, { Needle: turned(-67.5), CenterDial: turned(-67.5), Corona: turned(67.5),
                             "Corona dash": 33.75, SoftNeedle: turned(-67.5), "SoftNeedle opacity": 0 })

            item.prop.translator.showSoft = true
            item.prop.translator.value = 1
            compare([parts.Corona, parts.SoftNeedle, parts["SoftNeedle opacity"]], [turned(135), turned(135), 1])
        }

        function test_sliderHandles() {
            const cap = "content: Component { Item { width: 18; height: 18 } }"
            const item = control(fader + `TYXSliderHandleLayer { ${cap} } TYXSliderSoftHandleLayer { ${cap} }
                                          TYXSliderValueHandleLayer {}`,
                                 "ContinuousTranslator { unnormalized: 0.75; softValue: 1 }")
            const [hard, soft, label] = Array.from(item.children)
            compare([hard.x, hard.y, soft.opacity, label.item.text], [11, 46, 0, "0.75"])

            item.prop.translator.showSoft = true
            item.propState = handle("TwoStateTranslator {}")
            compare([soft.y, soft.opacity, label.item.text], [1, 0.5, "Off"])

            item.width = 200
            item.height = 40
            item.inverted = true
            item.prop.translator.editable = false
            compare([hard.x, hard.y, hard.opacity, soft.x, soft.opacity], [136, 11, 0.3, 181, 0.3])
        }

        function makeSwitch(more) {
            return control(`TYXSwitch { width: 200; height: 30; ${more}
                                TYXSwitchHandleLayer { content: Component { Item { width: 30; height: 30 } } }`,
                           'ListTranslator { entries: ["a", "b", "c", "d"] }')
        }

        function test_switchSelectsTheSectionUnderThePointer_data() {
            return [{ tag: "plain", more: "", index: 2 }, { tag: "inverse", more: "inverse: true", index: 1 }]
        }

        function test_switchSelectsTheSectionUnderThePointer(row) {
            const item = makeSwitch(row.more)
            mouseClick(item, 120, 5)
            compare(item.prop.translator.index, row.index)
            until(() => item.children[0].x === 100)
        }

        function test_switchFollowsTheHostAndGoesNeutralWithoutIt() {
            const item = makeSwitch("")
            const cap = item.children[0].children[0]
            const places = [0, 1, 3].map(index => {
                item.prop.translator.index = index
                return [item.currentSection, cap.x]
            })
            compare(places, [[0, 2], [1, 10], [3, 18]])

            item.prop.translator.entries = []
            compare([item.enabled, item.children[0].width], [false, 200])
            item.prop = null
            compare([item.enabled, item.sections, item.currentSection], [false, 1, 0])
        }

        function test_switchWritesEveryMoveButNoEcho() {
            const bound = make(`TYXSwitch {
                id: owner
                property int chosen: 2
                prop: QObjProperty { QtObject { property int numEntries: 4; property int index: owner.chosen } }
            }`)
            // A write would have ended the translator's binding.
            bound.chosen = 1
            bound.chosen = 3
            compare(bound.currentSection, 3)

            // A host that has yet to report the first move must still get the second.
            const lagging = makeSwitch("index: 0")
            mouseClick(lagging, 120, 5)
            mouseClick(lagging, 5, 5)
            compare(lagging.prop.translator.index, 0)
        }

        function test_switchMayWaitForTheRelease() {
            const item = makeSwitch("updateImmediately: false")
            mousePress(item, 5, 5)
            mouseMove(item, 290, 5)
            compare([item.currentSection, item.index], [3, 0])
            mouseRelease(item, 290, 5)
            compare(item.index, 3)

            mousePress(item, 190, 5)
            mouseMove(item, 60, 5)
            Support.stealMouse(root)
            mouseRelease(root)
            compare([item.currentSection, item.index], [3, 3])
        }

        // A dialog window whose content belongs to a page that goes while the mouse holds a switch in it.
        function test_aHeldSwitchMayGoWithThePageThatOwnsItsDialog() {
            const page = make("Loader { sourceComponent: Component { Item {} } }")
            const notice = make(`Component {
                Item {
                    property alias control: control
                    signal close()
                    width: 200; height: 30
                    TYXSwitch {
                        id: control
                        anchors.fill: parent
                        prop: QObjProperty { ListTranslator { entries: ["a", "b", "c"] } }
                    }
                }
            }`)
            const content = root.openDialogComponent(notice, false, page.item)
            const item = content.control
            tyxQuickRoot.openDialog(content)
            waitForRendering(item)
            mousePress(item, 190, 5)
            verify(item.pressed)
            page.sourceComponent = undefined
            Support.runDeferredDeletes()
            mouseRelease(root)
        }
    }
}
