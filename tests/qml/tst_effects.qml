import QtQuick 2.12
import tyxQuick 1.0

// The tree's own effects, mostly against the installed ones whose place they take.
TYXMainWindow {
    id: root
    width: 300; height: 300

    Rectangle { anchors.fill: parent; color: "black" }

    Rectangle {
        id: picture
        width: 128; height: 128
        color: "#ff4000"
        visible: false

        Rectangle { x: 64; width: 64; height: 64; color: "#20c0ff" }
    }

    // Stripes of one pixel, which only a texture of full resolution shows.
    Row {
        id: stripes
        width: 128; height: 128
        visible: false

        Repeater {
            model: 128
            Rectangle { width: 1; height: 128; color: index % 2 ? "#ff0000" : "#0000ff" }
        }
    }

    Item {
        id: mask
        width: 128; height: 128
        visible: false

        Rectangle { width: 128; height: 40 }
        Rectangle { y: 40; width: 128; height: 40; opacity: 0.5 }
    }

    ControlTest {
        function place(type, settings) {
            return createTemporaryQmlObject(`import QtQuick 2.12; import QtGraphicalEffects 1.0 as Installed
                import "qrc:///Libs/tyxQuick/QtGraphicalEffects" as Own
                ${type} { x: 80; y: 80; width: 128; height: 128; ${settings} }`, root)
        }

        function draw(type, settings) {
            const effect = place(type, settings)
            const drawn = grabImage(root)
            effect.visible = false
            return drawn
        }

        function largestDifference(one, other) {
            let largest = 0
            for (let y = 2; y < 300; y += 4) {
                for (let x = 2; x < 300; x += 4) {
                    for (const channel of ["red", "green", "blue"])
                        largest = Math.max(largest, Math.abs(one[channel](x, y) - other[channel](x, y)))
                }
            }
            return largest
        }

        function test_drawsWhatTheInstalledEffectDraws_data() {
            const masked = "source: picture; maskSource: mask; "
            return [
                ["OpacityMask", masked, 1], ["OpacityMask", masked + "invert: true; opacity: 0.5", 1],
                ["OpacityMask", masked + "cached: true", 1],
                ["Desaturate", "source: picture; desaturation: 0.6", 2],
                ["Desaturate", "source: mask; desaturation: 1; cached: true", 2],
                ["FastBlur", "source: picture", 1],
                // The two blurs are made differently, so they only look alike.
                ["FastBlur", "source: picture; radius: 8", 30], ["FastBlur", "source: picture; radius: 24", 30],
                ["FastBlur", "source: picture; radius: 64; cached: true", 30],
                ["FastBlur", "source: picture; radius: 32; transparentBorder: true", 30],
                ["ColorOverlay", "source: picture; color: '#80008000'", 0]
            ].map(row => ({ tag: row[0] + " " + row[1], type: row[0], settings: row[1], tolerance: row[2] }))
        }

        function test_drawsWhatTheInstalledEffectDraws(row) {
            const own = draw("Own." + row.type, row.settings)
            verify(largestDifference(own, grabImage(root)) > 60, "it draws something")
            const difference = largestDifference(own, draw("Installed." + row.type, row.settings))
            verify(difference <= row.tolerance, "differs by " + difference)
        }

        function test_textureSizeFixesTheResolution_data() {
            return [
                { tag: "OpacityMask", settings: "source: stripes; maskSource: picture" },
                { tag: "Desaturate", settings: "source: stripes" },
                { tag: "Desaturate", settings: "source: stripes; cached: true" }
            ].map((row, number) => ({ tag: row.tag + number, type: "Own." + row.tag, settings: row.settings }))
        }

        function test_textureSizeFixesTheResolution(row) {
            const contrast = drawn => Math.abs(drawn.red(140, 140) - drawn.red(141, 140))
            compare(contrast(draw(row.type, row.settings)), 255)
            compare(contrast(draw(row.type, row.settings + "; textureSize: Qt.size(64, 64)")), 0)
        }

        function test_blurLendsItsFirstAndLastTexture() {
            const blur = place("Own.FastBlur", "source: stripes; visible: false")
            const viewer = place("ShaderEffect", "property var source; visible: !!source")
            viewer.source = blur.origin
            compare(String(grabImage(root).pixel(141, 140)), "#ff0000")
            viewer.source = blur.output
            const blurred = grabImage(root)
            fuzzyCompare(blurred.red(141, 140), 128, 8)
            fuzzyCompare(blurred.blue(141, 140), 128, 8)
            compare([blur.output.width, blur.output.height], [4, 4])
        }

        function test_proxyMakesATextureOnlyWhereOneIsNeeded_data() {
            return [
                { tag: "item", input: "Rectangle {}", active: true },
                { tag: "image", input: "Image {}", active: false },
                { tag: "tiled image", input: "Image { fillMode: Image.Tile }", active: true },
                { tag: "image with a child", input: "Image { Item {} }", active: true },
                { tag: "layer", input: "Item { layer.enabled: true }", active: false },
                { tag: "texture", input: "ShaderEffectSource {}", active: false },
                { tag: "fixed size", input: "Image {}", more: "textureSize: Qt.size(8, 8)", active: true },
                { tag: "part", input: "Image {}", more: "sourceRect: Qt.rect(0, 0, 8, 8)", active: true },
                { tag: "other filter", input: "Image {}", more: "interpolation: 1", active: true }
            ]
        }

        function test_proxyMakesATextureOnlyWhereOneIsNeeded(row) {
            const proxy = make(`import "qrc:///Libs/tyxQuick/QtGraphicalEffects/private"
                                SourceProxy { input: ${row.input}\n ${row.more || ""} }`)
            compare([proxy.active, proxy.output === proxy.input], [row.active, !row.active])
        }

        function test_servesAsTheEffectOfALayer() {
            place("Rectangle", "color: 'red'; layer.enabled: true; layer.effect: Own.Desaturate { desaturation: 1 }")
            fuzzyCompare(grabImage(root).green(140, 140), 85, 1)
        }
    }
}
