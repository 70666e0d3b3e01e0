import QtQuick 2.12
import "private"

// Takes the colour out of an item.
//
//     Desaturate { anchors.fill: picture; source: picture; desaturation: 0.8 }
Item {
    id: effect

    property var source
    // From 0, unchanged, to 1, grey.
    property real desaturation: 0
    // Keeps the result in a texture.
    property bool cached: false
    // A size that is not empty fixes the resolution of the source and the cache.
    property size textureSize: Qt.size(0, 0)

    SourceProxy { id: sourceProxy; input: effect.source || null; textureSize: effect.textureSize }

    ShaderEffect {
        id: shader

        readonly property Item source: sourceProxy.output
        readonly property real amount: effect.desaturation

        anchors.fill: parent
        visible: !!source
        fragmentShader: "
            uniform lowp sampler2D source;
            uniform lowp float amount;
            uniform lowp float qt_Opacity;
            varying highp vec2 qt_TexCoord0;

            void main() {
                lowp vec4 pixel = texture2D(source, qt_TexCoord0);
                lowp vec3 grey = vec3(dot(pixel.rgb, vec3(1.0 / 3.0)));
                gl_FragColor = vec4(mix(pixel.rgb, grey, amount), pixel.a) * qt_Opacity;
            }"
    }

    ShaderEffectSource {
        anchors.fill: shader
        visible: effect.cached && shader.visible
        sourceItem: visible ? shader : null
        hideSource: true
        textureSize: effect.textureSize
    }
}
