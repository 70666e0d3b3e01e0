import QtQuick 2.12
import tyxQuick 1.0

// A channel's place for one effect of one kind.
TYXTouchDropZone {
    id: slot

    property string kind
    // The name of the effect; empty while there is none.
    property string effect
    // An effect of this kind is being dragged.
    property bool wanted: false

    dropKeys: [kind]
    onDrop: effect = info.payload.name

    Socket {
        anchors.fill: parent
        text: slot.kind
    }

    EffectCard {
        id: card
        anchors.fill: parent
        visible: slot.effect !== ""
        name: slot.effect
        kind: slot.kind

        MouseArea {
            anchors.fill: parent
            onClicked: slot.effect = ""
        }
    }

    Glow {
        tint: card.tint
        lit: slot.containsDrag
        outlined: slot.wanted
    }
}
