import QtQuick 2.12
import TestSupport 1.0
import tyxQuick 1.0

TYXMainWindow {
    id: root

    property var keysSeen: []

    width: 300; height: 200

    Keys.onPressed: keysSeen.push(event.key)

    ControlTest {
        readonly property string name: 'QtObject { property string string: "take" }'
        readonly property string number: "ContinuousTranslator { maximum: 100; unnormalized: 5 }"

        function field(translator, settings) {
            const made = make("TYXTextInputField { width: 200; height: 30; " + (settings || "") + " }")
            made.prop = handle(translator)
            return made
        }

        function type(text) {
            for (const character of text)
                keyClick(character)
        }

        function clickElsewhere() {
            mouseClick(root, 250, 150)
        }

        function test_endOfEditing_data() {
            const enter = () => keyClick(Qt.Key_Return)
            const strict = "allowEmptyString: false"
            return [
                { tag: "Enter", typed: "solo", end: enter, stored: "solo" },
                { tag: "focus lost", typed: "solo", end: clickElsewhere, stored: "solo" },
                { tag: "Escape", typed: "solo", end: () => keyClick(Qt.Key_Escape), stored: "take", rejections: 1 },
                { tag: "empty", typed: "", end: enter, stored: "" },
                { tag: "empty refused, Enter", settings: strict, typed: "", end: enter, stored: "take" },
                { tag: "empty refused, focus lost", settings: strict, typed: "", end: clickElsewhere, stored: "take" },
                { tag: "empty refused at once", settings: strict + "; updateImmediately: true", typed: "", end: enter,
                  stored: "take" }
            ]
        }

        function test_endOfEditing(row) {
            const input = field(name, "selectAllOnActiveFocus: true; " + (row.settings || ""))
            const rejections = record(input.rejected)
            mouseClick(input)
            keyClick(Qt.Key_Delete)
            type(row.typed)
            compare([input.text, input.prop.translator.string], [row.typed, "take"])
            row.end()
            compare([input.text, input.prop.translator.string], [row.stored, row.stored])
            compare([input.activeFocus, rejections.length], [false, row.rejections || 0])

            input.prop.translator.string = "from the host"
            compare(input.text, "from the host")
        }

        function test_showsTheHostsSpellingOfWhatWasTyped() {
            const input = field(number, "selectAllOnActiveFocus: true")
            const shown = ["7", "7", "loud"].map(text => {
                mouseClick(input)
                type(text)
                keyClick(Qt.Key_Return)
                return input.text
            })
            compare(shown, ["7.00", "7.00", "7.00"])
        }

        function test_aHostsChangeIsNeverWrittenBackRounded_data() {
            return [{ tag: "updateImmediately: true" }, { tag: "updateImmediately: false" }]
        }

        function test_aHostsChangeIsNeverWrittenBackRounded(row) {
            const input = field(number, row.tag)
            const translator = input.prop.translator
            translator.unnormalized = 0.12345
            compare([input.text, translator.unnormalized], ["0.12", 0.12345])
            mouseClick(input)
            translator.unnormalized = 0.54321
            keyClick(Qt.Key_Return)
            compare([input.text, translator.unnormalized], ["0.54", 0.54321])
        }

        function test_everyCharacterMayReachTheHostWithoutDisturbingTheTyping() {
            const input = field(number, "selectAllOnActiveFocus: true; updateImmediately: true")
            mouseClick(input)
            const stored = Array.from("12.5").map(character => {
                keyClick(character)
                return input.prop.translator.unnormalized
            })
            compare([stored, input.text], [[1, 12, 12, 12.5], "12.5"])
        }

        function test_typingSurvivesAHostsChangeButNotAChangeOfProperty() {
            const input = field(name, "selectAllOnActiveFocus: true")
            mouseClick(input)
            type("so")
            input.prop.translator.string = "other"
            compare(input.text, "so")

            input.prop = handle(name)
            clickElsewhere()
            compare([input.text, input.prop.translator.string], ["take", "take"])
        }

        function test_worksWithoutATranslator() {
            compare(make("TYXTextInputField { text: 'its own' }").text, "its own")

            const input = field(name)
            mouseClick(input)
            input.prop.translator = null
            compare([input.text, input.enabled], ["", true])
            type("free")
            keyClick(Qt.Key_Return)
            compare(input.text, "free")
        }

        function test_unusedKeysAreSwallowedUnlessThatIsOff() {
            const input = field(name)
            mouseClick(input)
            root.keysSeen = []
            keyClick(Qt.Key_F1)
            input.autoAcceptKeyEvents = false
            keyClick(Qt.Key_F2)
            compare(root.keysSeen, [Qt.Key_F2])
        }

        function test_focusByDoubleClick() {
            const input = field(name, "gainFocusOnDoubleClick: true; editable: false")
            const clicks = record(input.clicked)
            mouseClick(input, 5, 5, Qt.RightButton)
            compare(clicks.length, 1)
            mouseDoubleClickSequence(input)
            verify(!input.activeFocus)

            input.editable = true
            mouseDoubleClickSequence(input)
            compare([input.activeFocus, input.selectedText], [true, "take"])
            mouseClick(input, 1, 5)
            compare([input.selectedText, input.cursorPosition], ["", 0])
        }

        function test_wheelAndDragStepTheNumber() {
            const input = field(number, "gainFocusOnDoubleClick: true")
            mouseWheel(input, 5, 5, 0, 120)
            compare(input.text, "5.00")
            input.stepwiseAlterationByInteraction = true
            mouseWheel(input, 5, 5, 0, -360)
            compare(input.text, "4.00")
            Support.pressAndMove(input, [Qt.point(0, -9), Qt.point(0, -2), Qt.point(0, -1), Qt.point(0, 4)])
            Support.release()
            compare(input.text, "6.00")
        }
    }
}
