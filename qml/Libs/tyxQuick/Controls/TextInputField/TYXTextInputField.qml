import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../private/Values.js" as Values

// Edits a property as text. Enter or losing the focus stores the text, and Escape takes it back. The field
// follows the host's value, except that it never overwrites typing that has yet to be stored.
//
//     TYXTextInputField { width: 200; prop: takeName; allowEmptyString: false }
TextInput {
    id: field

    property QObjProperty prop
    // Only a double click starts editing; a single one emits clicked().
    property bool gainFocusOnDoubleClick: false
    property bool selectAllOnActiveFocus: false
    // False brings the stored text back instead of storing an empty one.
    property bool allowEmptyString: true
    // The wheel and a vertical drag step the number by 1. Needs `gainFocusOnDoubleClick`.
    property bool stepwiseAlterationByInteraction: false
    // Stores every change of the text at once.
    property bool updateImmediately: false
    // Keeps the keys that the field has no use for from reaching its parents.
    property bool autoAcceptKeyEvents: Keys.priority === Keys.AfterItem
    // False keeps a double click from starting to edit.
    property bool editable: true

    signal rejected()
    signal clicked(var mouse)

    enabled: Values.translated(prop, "editable", true)
    selectByMouse: true

    onActiveFocusChanged: {
        if (!host.translator)
            return
        if (!activeFocus) {
            host.commit()
            return
        }
        host.reload()
        if (selectAllOnActiveFocus)
            selectAll()
    }
    onAccepted: {
        host.commit()
        focus = false
    }
    onTextChanged: {
        if (host.busy)
            return
        host.edited = true
        if (updateImmediately)
            host.store()
    }

    Keys.priority: Keys.AfterItem
    Keys.onPressed: event.accepted = autoAcceptKeyEvents
    Keys.onReleased: event.accepted = autoAcceptKeyEvents
    Keys.onEscapePressed: {
        host.reload()
        focus = false
        rejected()
    }

    // The exchange of text with the translator.
    QtObject {
        id: host

        readonly property var translator: Values.translator(field.prop)
        readonly property string text: Values.member(translator, "string", "")
        property bool hadTranslator: false
        // The field's text has changed since it was last loaded or stored.
        property bool edited: false
        // Set during a load or a store, so that neither sets off the other.
        property bool busy: false

        function load() {
            busy = true
            field.text = Values.member(translator, "string", "")
            edited = false
            busy = false
        }

        function reload() {
            if (translator)
                load()
        }

        // Writing back what the host already shows would round its value.
        function store() {
            if (!translator || !edited || (field.text === "" && !field.allowEmptyString))
                return
            busy = true
            if (field.text !== translator.string)
                translator.string = field.text
            edited = false
            busy = false
        }

        // Ends with the host's spelling of the value, or with the old value if the text was refused.
        function commit() {
            store()
            reload()
        }

        function step(amount) {
            if (translator)
                translator.unnormalized += amount
        }

        onTextChanged: if (!busy && !(edited && field.activeFocus)) load()
        // What was typed for one property must not end up in another.
        onTranslatorChanged: {
            if (translator || hadTranslator)
                load()
            hadTranslator = !!translator
        }
    }

    TYXMouseArea {
        anchors.fill: parent
        enabled: field.gainFocusOnDoubleClick
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        dragAxis: TYXMouseArea.YAxis
        hideCursor: field.stepwiseAlterationByInteraction ? TYXMouseArea.OnMoved : TYXMouseArea.None
        preventStealing: field.stepwiseAlterationByInteraction

        onPressed: mouse.accepted = !field.activeFocus || !field.editable
        onClicked: field.clicked(mouse)
        onDoubleClicked: {
            if (!field.editable)
                return
            field.forceActiveFocus()
            field.selectAll()
        }
        onMoved: host.step(mouse.delta > 0 ? -1 : 1)
        onWheel: {
            wheel.accepted = field.stepwiseAlterationByInteraction
            if (wheel.accepted)
                host.step(wheel.angleDelta.y > 0 ? 1 : -1)
        }
    }
}
