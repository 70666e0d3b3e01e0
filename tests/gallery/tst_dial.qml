import QtQuick 2.12
import "../../examples/gallery/qml/controls"
import "../qml"

// The whole road from a host's property through TYXKnob, TYXSvgKnobLayer and TYXSvgNode to pixels.
Rectangle {
    id: root

    property Item tooltip

    width: 220; height: 240
    color: "black"

    Dial { id: dial; size: 200; tint: "#ff0000" }

    ControlTest {
        // Where `isLit` holds among eleven places along the knob's travel.
        function litPlaces(radius, isLit) {
            const picture = grabImage(root)
            return Array.from({ length: 11 }, (_, i) => {
                const angle = (0.02 + 0.096 * i - 0.5) * 1.5 * Math.PI
                const pixel = picture.pixel(Math.round(110 + radius * Math.sin(angle)),
                                            Math.round(120 - radius * Math.cos(angle)))
                return isLit(pixel) ? "#" : "."
            }).join("")
        }

        function test_coronaAndNeedleShowTheValue_data() {
            return [
                { tag: "low", minimum: 0, value: 0.02, corona: /^#?\.{10,}$/, needle: "#.........." },
                { tag: "high", minimum: 0, value: 0.788, corona: /^#{8}[#.]\.\.$/, needle: "........#.." },
                { tag: "bipolar, below", minimum: -1, value: 0.212, corona: /^\.\.[#.]##[#.]\.{5}$/,
                  needle: "..#........" },
                { tag: "bipolar, above", minimum: -1, value: 0.98, corona: /^\.{5}[#.]####[#.]$/,
                  needle: "..........#" }
            ]
        }

        function test_coronaAndNeedleShowTheValue(row) {
            dial.prop = handle(`ContinuousTranslator { minimum: ${row.minimum} }`)
            dial.prop.translator.value = row.value
            until(() => row.corona.test(litPlaces(84, pixel => pixel.r > 0.8 && pixel.g < 0.2))
                  && litPlaces(42, pixel => pixel.g > 0.7) === row.needle)
        }
    }
}
