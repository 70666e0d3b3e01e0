import QtQuick 2.12

// While visible, stands in for an effect's shader and runs it again only when something has changed.
ShaderEffectSource {
    property Item shader

    anchors.fill: shader
    sourceItem: visible ? shader : null
    hideSource: true
}
