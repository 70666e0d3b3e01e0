import QtQuick 2.12
import Dorvane 1.0
import "../controls"

// The properties and knobs of one bell filter.
Row {
    id: band

    property string name
    property color tint
    property alias frequency: frequency
    property alias gain: gain

    // The filter's gain in decibels at a frequency.
    function responseAt(hertz) {
        const octaves = Math.log2(hertz / frequency.unnormalized)
        return gain.unnormalized * Math.exp(-1.2 * octaves * octaves)
    }

    spacing: 8

    Dial {
        title: band.name
        size: 80
        tint: band.tint
        prop: QObjProperty { ContinuousTranslator { id: gain; minimum: -15; maximum: 15; decimals: 1; unit: "dB" } }
    }

    Dial {
        title: "Frequency"
        size: 80
        tint: band.tint
        prop: QObjProperty { ContinuousTranslator { id: frequency; decimals: 0; unit: "Hz" } }
    }
}
