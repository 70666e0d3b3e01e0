import QtQuick 2.12
import "private"

// Blurs an item cheaply. It halves the resolution level by level and mixes the two levels nearest to `radius`.
//
//     FastBlur { anchors.fill: picture; source: picture; radius: 32 }
Item {
    id: effect

    property var source
    // From 0 to 64 pixels.
    property real radius: 0
    // Lets the blur fade out beyond the item's edges, where otherwise the edge pixels count as repeated.
    property bool transparentBorder: false
    // Keeps the result in a texture.
    property bool cached: false

    // Textures for other shaders: the source as it is, and the strongest level of the blur.
    property var origin: sourceProxy.output
    property var output: blur.levels[blur.halvings] || null

    QtObject {
        id: blur

        readonly property real maximumRadius: 64
        readonly property real border: effect.transparentBorder ? maximumRadius : 0
        readonly property int halvings: 5
        // From the finest to the coarsest. The repeater adds all but the first.
        property var levels: [fullSize]
        readonly property real strength: effect.radius > 0 ? Math.min(effect.radius / maximumRadius, 1) : 0
        // The place among the levels. With this curve a radius blurs about as much as in Qt's own effect.
        readonly property real depth: halvings * Math.pow(strength, 2 / 3)
    }

    SourceProxy { id: sourceProxy; input: effect.source || null }

    ShaderEffectSource {
        id: fullSize
        width: effect.width + 2 * blur.border
        height: effect.height + 2 * blur.border
        visible: false
        sourceItem: Item {
            parent: fullSize
            width: fullSize.width
            height: fullSize.height

            // Without a shader of its own it draws `source` as it is.
            ShaderEffect {
                readonly property Item source: sourceProxy.output

                anchors { fill: parent; margins: blur.border }
                opacity: source ? 1 : 0
            }
        }
    }

    // Each level is the one before it at half the resolution, and is drawn only if something samples it.
    Repeater {
        model: blur.halvings

        onItemAdded: {
            const levels = blur.levels.slice()
            levels[index + 1] = item
            blur.levels = levels
        }

        ShaderEffectSource {
            id: level

            width: Math.ceil(fullSize.width / (2 << index))
            height: Math.ceil(fullSize.height / (2 << index))
            visible: false

            // Each sample falls between four texels, so four of them average a square of sixteen.
            sourceItem: ShaderEffect {
                readonly property Item source: blur.levels[index] || fullSize
                readonly property point texel: Qt.point(0.5 / Math.max(1, width), 0.5 / Math.max(1, height))

                parent: level
                width: level.width
                height: level.height
                blending: false
                fragmentShader: "
                    uniform lowp sampler2D source;
                    uniform highp vec2 texel;
                    varying highp vec2 qt_TexCoord0;

                    void main() {
                        highp vec2 across = vec2(texel.x, -texel.y);
                        mediump vec4 sum = texture2D(source, qt_TexCoord0 + texel);
                        sum += texture2D(source, qt_TexCoord0 - texel);
                        sum += texture2D(source, qt_TexCoord0 + across);
                        sum += texture2D(source, qt_TexCoord0 - across);
                        gl_FragColor = sum * 0.25;
                    }"
            }
        }
    }

    ShaderEffect {
        id: shader

        readonly property Item finer: blur.levels[Math.floor(blur.depth)] || fullSize
        readonly property Item coarser: blur.levels[Math.ceil(blur.depth)] || fullSize
        readonly property real weight: blur.depth % 1

        anchors { fill: parent; margins: -blur.border }
        visible: !!sourceProxy.output
        fragmentShader: "
            uniform lowp sampler2D finer;
            uniform lowp sampler2D coarser;
            uniform lowp float weight;
            uniform lowp float qt_Opacity;
            varying highp vec2 qt_TexCoord0;

            void main() {
                gl_FragColor = mix(texture2D(finer, qt_TexCoord0), texture2D(coarser, qt_TexCoord0), weight)
                        * qt_Opacity;
            }"
    }

    ShaderEffectSource {
        anchors.fill: shader
        visible: effect.cached && shader.visible
        sourceItem: visible ? shader : null
        hideSource: true
    }
}
