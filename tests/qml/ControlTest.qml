import QtQuick 2.12
import QtTest 1.2
import TestSupport 1.0

// A test case that makes its controls from text. Put it in a TYXMainWindow with the id `root`.
TestCase {
    id: controlTest

    // Generous, for a loaded machine: a wait ends as soon as its condition holds.
    readonly property int patience: 30000

    // The object lives until the end of the test function.
    function make(qml, parent) {
        const imports = "import QtQuick 2.12; import tyxQuick 1.0; import Dorvane 1.0; import '.'; "
        return createTemporaryQmlObject(imports + qml, parent || controlTest, Qt.resolvedUrl("text.qml"))
    }

    // A QObjProperty around the translator.
    function handle(translator) {
        return make("QObjProperty { " + translator + " }")
    }

    // A list that collects the first argument of each emission of the signal.
    function record(signal) {
        const emissions = []
        signal.connect(function(argument) { emissions.push(argument) })
        return emissions
    }

    function until(condition) {
        tryVerify(condition, patience, condition.toString())
    }

    function destroyNow(object) {
        object.destroy()
        Support.runDeferredDeletes()
    }

    // Takes the pointer off whatever it hovers over.
    function leave() {
        mouseMove(controlTest, width - 1, height - 1)
    }

    function cleanup() {
        leave()
    }

    width: parent.width
    height: parent.height
    visible: true
    when: windowShown
}
