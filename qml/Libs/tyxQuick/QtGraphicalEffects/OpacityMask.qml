import QtQuick 2.12
import "private"

// Shows an item through the opacity of another.
//
//     OpacityMask { anchors.fill: picture; source: picture; maskSource: circle }
Item {
    id: effect

    property var source
    property var maskSource
    // Shows the source where the mask is transparent.
    property bool invert: false
    // Keeps the result in a texture.
    property bool cached: false
    // A size that is not empty fixes the resolution of the source, the mask and the cache.
    property size textureSize: Qt.size(0, 0)

    SourceProxy { id: sourceProxy; input: effect.source || null; textureSize: effect.textureSize }
    SourceProxy { id: maskProxy; input: effect.maskSource || null; textureSize: effect.textureSize }

    ShaderEffect {
        id: shader

        readonly property Item source: sourceProxy.output
        readonly property Item mask: maskProxy.output
        readonly property real inversion: effect.invert ? 1 : 0

        anchors.fill: parent
        visible: !!source && !!mask
        fragmentShader: "
            uniform lowp sampler2D source;
            uniform lowp sampler2D mask;
            uniform lowp float inversion;
            uniform lowp float qt_Opacity;
            varying highp vec2 qt_TexCoord0;

            void main() {
                lowp float coverage = abs(inversion - texture2D(mask, qt_TexCoord0).a);
                gl_FragColor = texture2D(source, qt_TexCoord0) * (coverage * qt_Opacity);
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
