import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../controls"
import "../look"
import "../setup"
import "../studio"

// Combo boxes, switches, text fields, a scroll bar, a menu and both kinds of dialog.
Rectangle {
    id: page

    readonly property url aboutFile: "../setup/About.qml"
    readonly property url noticeFile: "../setup/Notice.qml"
    readonly property var settings: ({
        "Device name": name, "Engineer": engineer, "Tempo": tempo, "Pitch": pitch, "Count-in": countIn,
        "Metronome": metronome, "Sample rate": rate, "Buffer": buffer, "Clock": clock, "Word length": bits,
        "Dither": dither, "Reference level": reference, "Output mode": mode, "Time code": timeCode
    })

    color: Theme.chassis

    Component.onCompleted: {
        Object.keys(settings).reverse().forEach(title => {
            const translator = settings[title].translator
            const note = () => log.add(title, translator.string)
            note();
            (translator.valueChanged || translator.stringChanged).connect(note)
        })
    }

    QObjProperty { id: name; TextTranslator { string: "Control room" } }
    QObjProperty { id: engineer; TextTranslator { string: "Robin" } }
    QObjProperty { id: tempo; ContinuousTranslator { minimum: 30; maximum: 300; defaultValue: 118; decimals: 1 } }
    QObjProperty { id: pitch; IntegerTranslator { minimum: 415; maximum: 466; defaultValue: 440; unit: "Hz" } }
    QObjProperty { id: countIn; ListTranslator { entries: ["Off", "1 bar", "2 bars"]; index: 1 } }
    QObjProperty { id: metronome; ListTranslator { entries: ["Off", "Record", "Always"]; index: 1 } }
    QObjProperty {
        id: rate
        ListTranslator { entries: ["44.1 kHz", "48 kHz", "88.2 kHz", "96 kHz", "192 kHz"]; index: 3 }
    }
    QObjProperty {
        id: buffer
        ListTranslator { entries: Array.from({ length: 10 }, (_, i) => (16 << i) + " samples"); index: 3 }
    }
    QObjProperty { id: clock; ListTranslator { entries: ["Internal", "Word clock", "Optical", "USB"] } }
    QObjProperty { id: bits; ListTranslator { entries: ["16 bit", "24 bit", "32 bit"]; index: 1 } }
    QObjProperty { id: dither; ListTranslator { entries: ["Off", "Flat", "Shaped"]; index: 2 } }
    QObjProperty { id: reference; ListTranslator { entries: ["-10 dBV", "+4 dBu"]; index: 1 } }
    QObjProperty { id: mode; ListTranslator { entries: ["Stereo", "Mono", "Mid/side"] } }
    QObjProperty { id: timeCode; ListTranslator { entries: ["24 fps", "25 fps", "29.97 fps", "30 fps"]; index: 1 } }

    Panel {
        id: project
        width: 656
        height: 316
        title: "Project"
        note: "TYXTextInputField, TYXDoubleValidator"

        Grid {
            y: 4
            columns: 2
            spacing: 28

            Setting { title: "Device name"; Field { width: 298; prop: name } }
            Setting { title: "Engineer"; Field { width: 298; prop: engineer; updateImmediately: true } }
            Setting {
                title: "Tempo (point or comma)"

                Field { width: 298; prop: tempo; validator: TYXDoubleValidator { bottom: 30; top: 300; decimals: 1 } }
            }
            Setting {
                title: "Pitch (drag or double-click)"

                Field { width: 298; prop: pitch; gainFocusOnDoubleClick: true; stepwiseAlterationByInteraction: true }
            }
            Setting { title: "Count-in"; Selector { width: 298; prop: countIn; tint: Theme.accent } }
            Setting { title: "Metronome"; Selector { width: 298; prop: metronome; tint: Theme.accent } }
        }
    }

    Panel {
        anchors { top: project.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: project.width
        title: "Audio"
        note: "TYXComboBox, TYXSwitch"

        Grid {
            y: 4
            columns: 2
            columnSpacing: 28
            rowSpacing: 36

            Setting { title: "Sample rate"; DropDown { width: 298; prop: rate } }
            Setting { title: "Word length"; Selector { width: 298; prop: bits; updateImmediately: false } }
            Setting { title: "Buffer"; DropDown { width: 298; prop: buffer } }
            Setting { title: "Dither"; Selector { width: 298; prop: dither } }
            Setting { title: "Clock"; DropDown { width: 298; prop: clock } }
            Setting { title: "Reference level"; Selector { width: 298; prop: reference } }
            Setting { title: "Time code"; DropDown { width: 298; prop: timeCode } }
            Setting { title: "Output mode"; Selector { width: 298; prop: mode } }
        }
    }

    Panel {
        id: history
        anchors { left: project.right; leftMargin: Theme.gap; right: parent.right }
        height: 576
        title: "Changes"
        note: "TYXScrollBar"

        ChangeLog { id: log; anchors { fill: parent; bottomMargin: 56 } }

        TYXContext {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 44
            openMode: openModes.leftButtonClick

            KeyFace { text: "Clear the list…" }
            Hint { title: "Clear"; text: "A TYXContext whose TYXContextMenu asks first."; shortcut: "Escape: cancel" }

            TYXContextMenu {
                content: TYXForegroundLayerMenuContent {
                    id: question

                    width: 344
                    height: 68

                    PopupBackground { anchors.fill: parent }
                    Key { x: 12; y: 12; width: 154; text: "Keep"; onClicked: question.close() }
                    Key {
                        x: 178; y: 12; width: 154; text: "Clear"; tint: Theme.danger; buttonActive: true
                        onClicked: {
                            log.clear()
                            question.delayedClose()
                        }
                    }
                }
            }
        }
    }

    Panel {
        anchors {
            left: history.left
            right: parent.right
            top: history.bottom
            topMargin: Theme.gap
            bottom: parent.bottom
        }
        title: "Dialogs"

        Key {
            y: 8
            width: parent.width
            height: 50
            text: "About, inside the window"
            onClicked: root.openDialogWithProperties(page.aboutFile, false, null, { backdrop: page })

            Hint { title: "About"; text: "TYXMainWindow's openDialog(), over a FastBlur and a Desaturate." }
        }

        Key {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 50
            text: "Help, in a window of its own"
            onClicked: {
                tyxQuickRoot.closeDialogs()
                tyxQuickRoot.openDialog(root.openDialogWithProperties(page.noticeFile, false, page, {
                    title: "Help",
                    text: "tyxQuickRoot.openDialog() moves any item into a window, which closes when the item says so."
                }))
            }

            Hint { title: "Help"; text: "tyxQuickRoot.openDialog() gives an item a window." }
        }
    }
}
