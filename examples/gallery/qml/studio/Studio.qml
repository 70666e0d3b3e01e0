pragma Singleton
import QtQml 2.12
import Dorvane 1.0

// The properties that the mixer's pages share. A real host keeps them in C++, beside its audio engine.
QtObject {
    id: studio

    readonly property list<Channel> channels: [
        Channel { name: "Kick"; trim: 6; position: 0; volume: -4; pulse: 1 },
        Channel { name: "Snare"; trim: 12; position: -10; volume: -7; pulse: 0.5 },
        Channel { name: "Overhead"; trim: 21; position: 35; volume: -15; pulse: 4 },
        Channel { name: "Bass"; trim: 9; position: 0; volume: -2; pulse: 2 },
        Channel { name: "Guitar"; trim: 27; position: -65; volume: -11; pulse: 3 },
        Channel { name: "Keys"; trim: 15; position: 60; volume: -20; pulse: 0.75; muted: true },
        Channel { name: "Vocal"; trim: 36; position: 0; volume: 2; pulse: 0.3 },
        Channel { name: "Room"; trim: 42; position: 20; volume: -26; pulse: 1.5 }
    ]
    readonly property bool anySolo: Array.from(channels).some(channel => channel.solo.translator.state)

    readonly property QObjProperty mainLevel: QObjProperty {
        ContinuousTranslator { minimum: -60; maximum: 10; decimals: 1; unit: "dB" }
    }
    readonly property QObjProperty leftMeter: QObjProperty { ContinuousTranslator {} }
    readonly property QObjProperty rightMeter: QObjProperty { ContinuousTranslator {} }

    // The beat to which everything flashes.
    readonly property QObjProperty flashClock: QObjProperty { TwoStateTranslator {} }
    readonly property Timer flashTimer: Timer {
        interval: 400
        repeat: true
        running: true
        onTriggered: studio.flashClock.translator.state = !studio.flashClock.translator.state
    }

    // Sets every meter to what an imaginary band plays at that moment.
    function playAt(seconds) {
        let left = 0
        let right = 0
        for (let i = 0; i < channels.length; ++i) {
            const channel = channels[i]
            const heard = channel.playAt(seconds) * (channel.isAudible(anySolo) ? 1 : 0)
            const pan = channel.pan.translator.value
            left = Math.max(left, heard * Math.min(1, 1.5 - pan))
            right = Math.max(right, heard * Math.min(1, 0.5 + pan))
        }
        leftMeter.translator.value = 1.15 * left * mainLevel.translator.value
        rightMeter.translator.value = 1.12 * right * mainLevel.translator.value
    }
}
