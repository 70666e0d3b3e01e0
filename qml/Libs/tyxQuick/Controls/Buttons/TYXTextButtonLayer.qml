import QtQuick 2.12
import "../private/Values.js" as Values

// A caption in the colour that the content takes for the button's state. The content need not draw anything.
//
//     TYXTextButtonLayer { text: "Mute"; content: captionColors }
TYXButtonLayer {
    id: textLayer

    // The caption's colour while no item is loaded.
    property color color: "white"

    property alias text: caption.text
    property alias font: caption.font
    property alias wrapMode: caption.wrapMode
    property alias horizontalAlignment: caption.horizontalAlignment
    property alias verticalAlignment: caption.verticalAlignment
    property alias elide: caption.elide
    property alias maximumLineCount: caption.maximumLineCount
    property alias lineHeight: caption.lineHeight
    property alias lineHeightMode: caption.lineHeightMode
    property alias implicidTextWidth: caption.implicitWidth

    Text {
        id: caption
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Values.member(textLayer.item, "color", textLayer.color)
    }
}
