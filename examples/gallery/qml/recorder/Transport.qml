import QtQuick 2.12
import tyxQuick 1.0
import "../controls"
import "../look"
import "../studio"

// The keys of a Deck: one of each kind of button.
Row {
    id: transport

    property Deck deck
    readonly property size keySize: Qt.size((width - 8 * spacing) / 9, height)

    height: 72
    spacing: 10

    Component {
        id: skipIcon

        Label {
            id: arrow

            property bool mirror: false

            text: "▶"
            font.pixelSize: 22
            transform: Scale { origin.x: arrow.width / 2; xScale: arrow.mirror ? -1 : 1 }

            Rectangle { x: arrow.width - 1; y: 6; width: 3; height: 17; color: arrow.color }
        }
    }

    TYXClickActionButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.previous

        KeyCap {}
        TYXIconButtonLayer { content: skipIcon; mirrorContent: true }
        Hint {
            title: "Previous"
            text: "A TYXClickActionButton acts on release. Its icon is the next key's, mirrored."
        }
    }

    TYXHoldButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.rewind

        KeyFace { text: "◀◀"; font.pixelSize: 22 }
        Hint { title: "Rewind"; text: "A TYXHoldButton winds for as long as it is held." }
    }

    TYXActionButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.stop

        KeyFace { text: "■"; font.pixelSize: 24 }
        Hint { title: "Stop"; text: "A TYXActionButton acts as soon as it is pressed." }
    }

    TYXToggleButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.play

        KeyFace { text: "▶"; font.pixelSize: 26; tint: Theme.good }
        Hint { title: "Play"; text: "A TYXToggleButton." }
    }

    TYXToggleButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.record

        KeyFace { text: "●"; font.pixelSize: 26; tint: Theme.danger }
        TYXSyncedFlashingButtonLayer { pFlash: Studio.flashClock; content: Rectangle { radius: 6; color: Theme.well } }
        Hint { title: "Record"; text: "Flashes to the host's clock while it waits for Play." }
    }

    TYXAutoButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.forward

        KeyFace { text: "▶▶"; font.pixelSize: 22 }
        Hint { title: "Forward"; text: "A TYXAutoButton: it holds because its property is a held action." }
    }

    TYXClickActionButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.next

        KeyCap {}
        TYXIconButtonLayer { content: skipIcon }
        Hint { title: "Next"; text: "A TYXClickActionButton acts on release." }
    }

    TYXActionButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.mark

        KeyFace { text: "Mark" }
        Hint { title: "Mark"; text: "Sets a marker at the play head." }
    }

    TYXToggleButton {
        width: transport.keySize.width; height: transport.height
        prop: transport.deck.loop

        TYXSimpleButtonLayer { content: Component { Rectangle { radius: 6; color: Theme.raised } } }
        TYXComponentButtonLayer {
            content: QtObject {
                property Component up: LampLegend { text: "Once" }
                property Component upHover: LampLegend { text: "Loop?" }
                property Component down: LampLegend { text: "Loop"; lit: true }
                property Component downHover: LampLegend { text: "Once?"; lit: true }
                property Component inactive: up
            }
        }
        Hint { title: "Loop"; text: "Its TYXComponentButtonLayer loads another item for each state." }
    }
}
