import QtQuick 2.12

// One level of FastBlur: the level before it at half the resolution. It is drawn only if something samples it.
ShaderEffectSource {
    id: level

    property ShaderEffectSource finer

    width: finer ? Math.ceil(finer.width / 2) : 0
    height: finer ? Math.ceil(finer.height / 2) : 0
    visible: false

    // Each sample falls between four texels, so four of them average a square of sixteen.
    sourceItem: ShaderEffect {
        readonly property Item source: level.finer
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
