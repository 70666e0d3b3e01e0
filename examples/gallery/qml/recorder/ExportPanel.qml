import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../controls"
import "../look"

// A job of two steps, the first of unknown length, and a key that calls for attention when it is done.
Panel {
    id: panel

    property bool unheard: true

    title: "Export"
    note: "TYXProgressBar"

    QObjProperty { id: format; ListTranslator { entries: ["WAV", "AIFF", "FLAC", "Opus"] } }
    QObjProperty { id: progress; ContinuousTranslator { id: done } }
    QObjProperty { id: start; TriggerTranslator { editable: !job.running; onTriggered: job.start() } }
    QObjProperty { id: listen; TriggerTranslator { flashing: panel.unheard; onTriggered: panel.unheard = false } }

    SequentialAnimation {
        id: job
        running: true

        PropertyAction { target: done; property: "indeterminate"; value: true }
        PauseAnimation { duration: 2500 }
        PropertyAction { target: done; property: "indeterminate"; value: false }
        NumberAnimation { target: done; property: "unnormalized"; from: 0; to: 1; duration: 4000 }
        PropertyAction { target: panel; property: "unheard"; value: true }
    }

    Column {
        y: 4
        spacing: 24

        Setting {
            title: "Format"

            Row {
                spacing: 8

                Repeater {
                    model: format.translator.numEntries

                    TYXStringListButton {
                        id: choice
                        width: 140
                        height: 44
                        prop: format
                        index: model.index

                        KeyFace { text: format.translator.entries[choice.index]; tint: Theme.cool }
                        Hint { title: "Format"; text: "Each TYXStringListButton stands for one entry of a list." }
                    }
                }
            }
        }

        Setting {
            title: done.indeterminate ? "Measuring loudness" : job.running ? "Writing" : "Done"

            Progress { width: 584; progressProp: progress }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        spacing: 8

        TYXClickActionButton { width: 288; height: 52; prop: start; KeyFace { text: "Export again" } }

        TYXClickActionButton {
            width: 288
            height: 52
            prop: listen

            KeyFace { text: "Listen to the last export" }
            TYXPulsingButtonLayer {
                visible: panel.unheard
                sourceComponent: Rectangle { radius: 6; color: "transparent"; border { color: Theme.accent; width: 2 } }
            }
            TYXJumpingButtonLayer {
                x: 252
                visible: panel.unheard
                sourceComponent: Label { height: 52; text: "♪"; color: Theme.accent; font.pixelSize: 22 }
            }
            Hint { title: "Listen"; text: "Its property flashes, so one layer pulses and another jumps." }
        }
    }
}
