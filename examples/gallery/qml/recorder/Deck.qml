import QtQuick 2.12
import Dorvane 1.0
import "../studio"

// The properties of the recorder, and what it does when they change.
QtObject {
    id: deck

    // In seconds.
    readonly property real length: 240
    property real position: 83.4
    property var markers: [18, 62, 131, 204]
    property bool erased: false

    readonly property bool playing: play.translator.state
    readonly property bool armed: record.translator.state
    readonly property real speed: rewind.translator.state ? -20 : forward.translator.state ? 20 : playing ? 1 : 0

    readonly property QObjProperty take: QObjProperty { TextTranslator { string: "Harbour Lights, take 3" } }
    readonly property QObjProperty rewind: QObjProperty { HoldTranslator {} }
    readonly property QObjProperty forward: QObjProperty { HoldTranslator {} }
    readonly property QObjProperty play: QObjProperty { TwoStateTranslator { state: true } }
    readonly property QObjProperty record: QObjProperty { TwoStateTranslator { flashing: deck.armed && !deck.playing } }
    readonly property QObjProperty loop: QObjProperty { TwoStateTranslator { state: true } }
    readonly property QObjProperty stop: QObjProperty {
        TriggerTranslator { onTriggered: deck.play.translator.state = deck.record.translator.state = false }
    }
    readonly property QObjProperty mark: QObjProperty {
        TriggerTranslator { onTriggered: deck.markers = deck.markers.slice(-11).concat(deck.position) }
    }
    readonly property QObjProperty previous: QObjProperty {
        TriggerTranslator {
            onTriggered: deck.position = Math.max(0, ...deck.markers.filter(at => at < deck.position - 1))
        }
    }
    readonly property QObjProperty next: QObjProperty {
        TriggerTranslator {
            onTriggered: deck.position = Math.min(deck.length, ...deck.markers.filter(at => at > deck.position))
        }
    }

    readonly property Timer motor: Timer {
        interval: 40
        repeat: true
        running: deck.speed !== 0
        onTriggered: {
            const reached = deck.position + deck.speed * interval / 1000
            const wraps = reached > deck.length && deck.loop.translator.state
            deck.position = wraps ? 0 : Math.max(0, Math.min(reached, deck.length))
            deck.erased = deck.erased && !(deck.armed && deck.playing)
        }
    }
}
