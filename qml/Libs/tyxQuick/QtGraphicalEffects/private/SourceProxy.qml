import QtQuick 2.12

// Makes any item usable as a shader's texture. An item that already is a suitable texture is passed through;
// any other is drawn into one.
Item {
    id: proxy

    enum Interpolation { AnyInterpolation, NearestInterpolation, LinearInterpolation }

    property Item input
    // The part of the input to take, if not all of it.
    property rect sourceRect
    property int interpolation: SourceProxy.AnyInterpolation
    // A size that is not empty fixes the resolution of the texture.
    property alias textureSize: texture.textureSize

    // The texture; null without an input.
    readonly property Item output: active ? texture : input
    // Whether the input is drawn into a texture of the proxy's own.
    readonly property bool active: !!input && !_isUsable(input)

    function _isUsable(item) {
        if (sourceRect.width > 0 && sourceRect.height > 0 || textureSize.width > 0 && textureSize.height > 0)
            return false
        if (item.layer.enabled)
            return _interpolates(item.layer.smooth)
        const isPlainImage = item instanceof Image && item.fillMode === Image.Stretch && !item.mirror
        return (isPlainImage || item instanceof ShaderEffectSource) && item.children.length === 0
                && _interpolates(item.smooth)
    }

    function _interpolates(smooth) {
        return interpolation !== (smooth ? SourceProxy.NearestInterpolation : SourceProxy.LinearInterpolation)
    }

    ShaderEffectSource {
        id: texture
        sourceItem: proxy.active ? proxy.input : null
        sourceRect: proxy.sourceRect
        smooth: proxy.interpolation !== SourceProxy.NearestInterpolation
        visible: false
    }
}
