import QtQuick 2.12
import QtTest 1.2
import Dorvane 1.0

TestCase {
    id: test

    function create(qml) {
        return createTemporaryQmlObject("import Dorvane 1.0; " + qml, test)
    }

    SignalSpy { id: spy }

    function watch(object, signalName) {
        spy.target = null
        spy.signalName = signalName
        spy.target = object
        spy.clear()
    }

    function test_handleTellsTheTypeAndLetsGoOfADestroyedTranslator() {
        const handle = create("QObjProperty {}")
        const types = { TwoState: 1, Hold: 2, Trigger: 3, Integer: 10 }
        for (const kind in types) {
            handle.translator = create(kind + "Translator {}")
            compare(handle.translatorType, types[kind])
        }

        watch(handle, "translatorChanged")
        handle.translator.destroy()
        tryCompare(spy, "count", 1)
        compare([handle.translator, handle.translatorType], [null, 0])
    }

    function test_stateIsKeptButATriggerFiresEveryTime() {
        const mute = create("TwoStateTranslator {}")
        watch(mute, "stateChanged")
        mute.state = true
        mute.value = 1
        compare([spy.count, mute.value, mute.string], [1, 1, "On"])

        const trigger = create("TriggerTranslator {}")
        watch(trigger, "triggered")
        trigger.state = true
        trigger.state = false
        trigger.state = true
        compare([spy.count, trigger.state], [2, false])
    }

    function test_numberInAllItsForms() {
        const gain = create('ContinuousTranslator { unnormalized: 6; minimum: -12; maximum: 12; unit: "dB" }')
        compare([gain.value, gain.zeroValue, gain.string], [0.75, 0.5, "6.00 dB"])

        gain.string = "-3,5 dB"
        gain.string = "loud"
        gain.value = NaN
        compare(gain.unnormalized, -3.5)

        gain.value = 7
        compare(gain.unnormalized, 12)
        gain.unnormalized = -0.001
        compare(gain.string, "0.00 dB")
    }

    function test_stepping_data() {
        const continuous = "ContinuousTranslator { maximum: 200; defaultValue: 100 }"
        const integer = "IntegerTranslator { maximum: 10; defaultValue: 5 }"
        return [
            { tag: "share of the range", qml: continuous, amount: 0.1, useGrid: false, from: 100, by: 20 },
            { tag: "one step", qml: continuous, amount: 0, useGrid: false, from: 100, by: 2 },
            { tag: "grid units", qml: integer, amount: 3, useGrid: true, from: 5, by: 3 },
            { tag: "less than the grid", qml: integer, amount: 0.2, useGrid: true, from: 5, by: 1 },
            { tag: "past the bounds", qml: integer, amount: 50, useGrid: true, from: 5, by: 5 }
        ]
    }

    function test_stepping(row) {
        const number = create(row.qml)
        number.incValue(row.amount, 1, 0, false, row.useGrid)
        compare(number.unnormalized, row.from + row.by)
        number.setValueToDefault()
        number.decValue(row.amount, 0, 1, false, row.useGrid)
        compare(number.unnormalized, row.from - row.by)
    }

    function test_list() {
        const list = create('ListTranslator { index: 1; entries: ["Mic", "Line", "USB"] }')
        compare([list.numEntries, list.string, list.value], [3, "Line", 0.5])
        list.string = "USB"
        list.string = "Tape"
        compare(list.index, 2)
        list.incValue(0, 1, 0, true, true)
        compare(list.index, 0)

        list.entries = []
        compare([list.index, list.string, list.value], [0, "", 0])
    }
}
