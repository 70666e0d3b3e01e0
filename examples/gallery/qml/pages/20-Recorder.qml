import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"
import "../recorder"

// Every kind of button and button layer, progress bars and a delayed action.
Item {
    Deck { id: recorder }

    TYXFont { id: counterFont; family: Theme.fontFamily; pointSizeF: 40; letterSpacing: 2 }

    Panel {
        id: tape
        width: parent.width
        height: 448
        title: "Recorder"
        note: "Stop, then Record, to see a key flash"

        Label {
            height: 80
            font: counterFont.font
            color: recorder.armed ? Theme.danger : Theme.text
            text: Qt.formatTime(new Date(2000, 0, 1, 0, 0, 0, 1000 * recorder.position), "hh:mm:ss.zzz").slice(0, -2)
        }

        Setting {
            anchors.right: parent.right
            y: 4
            title: "Take"

            Field { width: 332; prop: recorder.take }
        }

        Timeline { y: 92; width: parent.width; height: 212; deck: recorder }
        Transport { anchors.bottom: parent.bottom; width: parent.width; deck: recorder }
    }

    ExportPanel {
        id: exporter
        anchors { top: tape.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: 616
    }

    Panel {
        anchors {
            left: exporter.right
            leftMargin: Theme.gap
            right: parent.right
            top: exporter.top
            bottom: exporter.bottom
        }
        title: "Storage"
        note: "TYXDelayedAction"

        Column {
            y: 4
            spacing: 24

            Setting {
                title: "Internal drive, " + Math.round(100 * drive.progress) + " % used"

                Progress {
                    id: drive
                    width: 384
                    progress: recorder.erased ? 0.58 : 0.64
                    progressBarColor: Theme.good
                }
            }

            Setting {
                title: "Card, 91 % used"
                Progress { width: 384; progress: 0.91; progressBarColor: Theme.accent }
            }
        }

        Key {
            id: eraseKey
            anchors.bottom: parent.bottom
            width: parent.width
            height: 52
            text: "Hold to erase the take"
            tint: Theme.danger

            onPressedChanged: pressed ? erase.start() : erase.stop()

            TYXDelayedAction { id: erase; animationItem: eraseKey; actionDelay: 1200; onAction: recorder.erased = true }
            Hint {
                title: "Erase"
                text: "A TYXDelayedAction blinks as a warning before it acts. Record to get the take back."
            }
        }
    }
}
