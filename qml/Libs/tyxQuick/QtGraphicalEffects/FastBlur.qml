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
    property var output: level6

    QtObject {
        id: blur

        readonly property real maximumRadius: 64
        readonly property real border: effect.transparentBorder ? maximumRadius : 0
        readonly property var levels: [level1, level2, level3, level4, level5, level6]
        readonly property real strength: effect.radius > 0 ? Math.min(effect.radius / maximumRadius, 1) : 0
        // The place among the levels. With this curve a radius blurs about as much as in Qt's own effect.
        readonly property real depth: (levels.length - 1) * Math.pow(strength, 2 / 3)
    }

    SourceProxy { id: sourceProxy; input: effect.source || null }

    ShaderEffectSource {
        id: level1
        width: effect.width + 2 * blur.border
        height: effect.height + 2 * blur.border
        visible: false
        sourceItem: Item {
            parent: level1
            width: level1.width
            height: level1.height

            // Without a shader of its own it draws `source` as it is.
            ShaderEffect {
                readonly property Item source: sourceProxy.output

                anchors { fill: parent; margins: blur.border }
                opacity: source ? 1 : 0
            }
        }
    }

    BlurLevel { id: level2; finer: level1 }
    BlurLevel { id: level3; finer: level2 }
    BlurLevel { id: level4; finer: level3 }
    BlurLevel { id: level5; finer: level4 }
    BlurLevel { id: level6; finer: level5 }

    ShaderEffect {
        id: shader

        readonly property Item finer: blur.levels[Math.floor(blur.depth)]
        readonly property Item coarser: blur.levels[Math.ceil(blur.depth)]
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

    EffectCache { shader: shader; visible: effect.cached && shader.visible }
}
