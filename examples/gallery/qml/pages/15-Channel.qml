import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0
import "../channel"
import "../controls"
import "../look"

// Every kind of knob layer, lying sliders, a switch, and the soft value of a hardware control.
Item {
    QObjProperty { id: source; ListTranslator { entries: ["Mic", "Line", "Hi-Z"] } }
    QObjProperty { id: phantom; TwoStateTranslator { state: true; editable: source.translator.index === 0 } }
    QObjProperty { id: polarity; TwoStateTranslator {} }
    QObjProperty { id: colour; IntegerTranslator { maximum: 10; defaultValue: 6 } }
    QObjProperty { id: delay; ContinuousTranslator { maximum: 50; defaultValue: 12.5; decimals: 1; unit: "ms" } }
    QObjProperty { id: pickUp; TwoStateTranslator { state: true } }
    QObjProperty {
        id: gain
        IntegerTranslator {
            maximum: 60
            defaultValue: 36
            unit: "dB"
            softValue: 0.25
            showSoft: pickUp.translator.state
        }
    }

    QObjProperty {
        id: threshold
        ContinuousTranslator {
            minimum: -60; maximum: 0; defaultValue: -18; decimals: 1; unit: "dB"
            softValue: 0.3; showSoft: pickUp.translator.state
        }
    }
    QObjProperty {
        id: ratio
        ContinuousTranslator { minimum: 1; maximum: 12; defaultValue: 4; decimals: 1; unit: ": 1" }
    }
    QObjProperty {
        id: release
        ContinuousTranslator { minimum: 10; maximum: 900; defaultValue: 480; decimals: 0; unit: "ms" }
    }

    Panel {
        id: equaliser
        width: parent.width
        height: 448
        title: "Equaliser"
        note: "TYXKnob with TYXSvgKnobLayer"

        ResponseCurve { width: parent.width; height: 252; bands: Array.from(bands.children) }

        Row {
            id: bands
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: 52

            EqualiserBand {
                name: "Low"; tint: Theme.danger; gain.unnormalized: 5
                frequency { minimum: 30; maximum: 200; defaultValue: 80 }
            }
            EqualiserBand {
                name: "Low mid"; tint: Theme.accent; gain.unnormalized: -7.5
                frequency { minimum: 150; maximum: 1000; defaultValue: 380 }
            }
            EqualiserBand {
                name: "High mid"; tint: Theme.good; gain.unnormalized: 4
                frequency { minimum: 800; maximum: 5000; defaultValue: 2200 }
            }
            EqualiserBand {
                name: "High"; tint: Theme.cool; gain.unnormalized: 9
                frequency { minimum: 4000; maximum: 16000; defaultValue: 10000 }
            }
        }
    }

    Panel {
        id: preamp
        anchors { top: equaliser.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: 532
        title: "Preamp"
        note: "48 V needs the microphone input"

        Dial { y: 4; size: 104; title: "Gain"; prop: gain; shiftProp: pickUp }
        LampDial { x: 132; y: 4; size: 104; title: "Colour"; prop: colour; tint: Theme.cool }

        TYXToggleButton {
            anchors.bottom: parent.bottom
            width: 256
            height: 44
            prop: pickUp

            KeyFace { text: "Show controller positions" }
            Hint {
                title: "Soft values"
                text: "Marks where the hardware controls stand that have yet to pick up their value."
            }
        }

        Column {
            x: 280
            y: 4
            spacing: 24

            Setting { title: "Source"; Selector { width: 220; prop: source } }

            Setting {
                title: "Delay"

                TYXKnob {
                    width: 220
                    height: 40
                    prop: delay

                    Well {}
                    TYXSimpleKnobLayer { content: Component { Rectangle { color: Theme.accent } } }
                    TYXFlashingTextLayer {
                        rightPadding: 12
                        horizontalAlignment: Text.AlignRight
                        textColor: Theme.text
                        highlightColor: Theme.accent
                        font { family: Theme.fontFamily; pixelSize: 13 }
                    }
                    Hint { title: "Delay"; text: "A TYXKnob with a TYXSimpleKnobLayer. Drag up or down." }
                }
            }
        }

        Row {
            x: 280
            anchors.bottom: parent.bottom
            spacing: 8

            TYXToggleButton { width: 106; height: 44; prop: phantom; KeyFace { text: "48 V"; tint: Theme.danger } }
            TYXToggleButton {
                width: 106
                height: 44
                prop: polarity
                toggleOnPressed: true
                KeyFace { text: "Invert" }
            }
        }
    }

    Panel {
        anchors {
            left: preamp.right
            leftMargin: Theme.gap
            right: parent.right
            top: preamp.top
            bottom: preamp.bottom
        }
        title: "Compressor"
        note: "TYXSlider"

        Column {
            y: 4
            spacing: 24

            Setting { title: "Threshold"; Fader { width: 468; height: 44; prop: threshold; tint: Theme.accent } }
            Setting { title: "Ratio"; Fader { width: 468; height: 44; prop: ratio } }
            Setting { title: "Release"; Fader { width: 468; height: 44; prop: release } }
        }
    }
}
