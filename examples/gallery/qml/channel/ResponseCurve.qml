import QtQuick 2.12
import "../controls"
import "../look"

// What a list of EqualiserBands does to the sound, from 20 Hz to 20 kHz.
Canvas {
    id: graph

    property var bands: []
    // Decibels, every four pixels.
    readonly property var response: Array.from({ length: Math.ceil(width / 4) + 1 },
                                               (_, i) => responseAt(hertzAt(4 * i)))

    function responseAt(hertz) { return bands.reduce((sum, band) => sum + band.responseAt(hertz), 0) }
    function hertzAt(x) { return 20 * Math.pow(1000, x / width) }
    function xOf(hertz) { return width * Math.log10(hertz / 20) / 3 }
    function yOf(decibels) { return height * (0.5 - decibels / 40) }

    onResponseChanged: requestPaint()
    onPaint: {
        const painter = getContext("2d")
        painter.reset()
        painter.fillStyle = Theme.panel
        for (const decibels of [-12, -6, 0, 6, 12])
            painter.fillRect(1, Math.round(yOf(decibels)), width - 2, 1)

        painter.moveTo(0, yOf(response[0]))
        response.forEach((decibels, i) => painter.lineTo(4 * i, yOf(decibels)))
        painter.strokeStyle = Theme.text
        painter.lineWidth = 2
        painter.stroke()

        painter.lineTo(width, yOf(0))
        painter.lineTo(0, yOf(0))
        painter.fillStyle = "#18e8ecf1"
        painter.fill()
    }

    Well {}

    Repeater {
        model: [50, 100, 200, 500, 1000, 2000, 5000, 10000]

        Rectangle {
            x: Math.round(graph.xOf(modelData))
            y: 1
            z: -1
            width: 1
            height: graph.height - 2
            color: Theme.panel

            Caption { x: 6; y: graph.height - 22; text: modelData < 1000 ? modelData : modelData / 1000 + "k" }
        }
    }

    Repeater {
        model: graph.bands

        Rectangle {
            x: graph.xOf(modelData.frequency.unnormalized) - radius
            y: Math.max(0, Math.min(graph.yOf(graph.responseAt(modelData.frequency.unnormalized)) - radius,
                                    graph.height - height))
            width: 14
            height: 14
            radius: 7
            color: modelData.tint
        }
    }
}
