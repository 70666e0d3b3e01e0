import QtQml 2.12
import Dorvane 1.0

// The properties of one input of the mixer.
QtObject {
    id: channel

    // The settings it starts with and is reset to.
    property string name
    property real trim
    property real position
    property real volume
    property bool muted
    // Notes a second, for the meter.
    property real pulse

    property QObjProperty label: QObjProperty { TextTranslator { string: channel.name } }
    property QObjProperty gain: QObjProperty {
        IntegerTranslator { maximum: 60; defaultValue: channel.trim; unit: "dB" }
    }
    property QObjProperty pan: QObjProperty {
        IntegerTranslator { minimum: -100; maximum: 100; defaultValue: channel.position }
    }
    property QObjProperty level: QObjProperty {
        ContinuousTranslator { minimum: -60; maximum: 10; defaultValue: channel.volume; decimals: 1 }
    }
    property QObjProperty mute: QObjProperty { TwoStateTranslator { state: channel.muted } }
    property QObjProperty solo: QObjProperty { TwoStateTranslator {} }
    property QObjProperty meter: QObjProperty { ContinuousTranslator {} }

    function reset() {
        for (const number of [gain, pan, level])
            number.translator.setValueToDefault()
        mute.translator.state = muted
        solo.translator.state = false
    }

    function isAudible(anySolo) {
        return anySolo ? solo.translator.state : !mute.translator.state
    }

    // Moves the meter, and returns its level.
    function playAt(seconds) {
        const envelope = 1 - 0.3 * (seconds * pulse % 1) - 0.04 * Math.abs(Math.sin(97 * seconds * pulse))
        const drive = 1 + (gain.translator.unnormalized - trim) / 80
        meter.translator.value = envelope * drive * level.translator.value
        return meter.translator.value
    }
}
