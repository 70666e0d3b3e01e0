import QtQuick 2.12
import tyxQuick 1.0
import "../look"
import "../draganddrop"

// Above, the platform's drag-and-drop with the mouse; below, drag-and-drop by touch.
Item {
    id: page

    readonly property real leftWidth: 360
    readonly property real rightWidth: width - leftWidth - Theme.gap
    readonly property real rowHeight: (height - Theme.gap) / 2

    // Name, length and colour.
    readonly property var samples: [
        ["Kick", "0.42 s", Theme.danger], ["Snare", "0.35 s", Theme.accent],
        ["Open hat", "0.88 s", Theme.accent], ["Sub bass", "2.10 s", Theme.cool],
        ["Choir", "4.75 s", Theme.good], ["Tape stop", "1.30 s", Theme.cool]
    ]

    Grid {
        columns: 2
        spacing: Theme.gap

        Panel {
            width: page.leftWidth
            height: page.rowHeight
            title: "Sample pool"
            note: "Drag with the mouse"

            Tiles {
                id: pool
                columns: 2
                rows: 3

                Repeater {
                    model: page.samples

                    DraggableSample {
                        width: pool.tileWidth
                        height: pool.tileHeight
                        sample: modelData
                    }
                }
            }
        }

        Panel {
            width: page.rightWidth
            height: page.rowHeight
            title: "Pads"
            note: "Drop samples or audio files, move them about, click to clear"

            Tiles {
                id: pads
                columns: 4
                rows: 3

                Repeater {
                    // What each pad starts with, as an index into the samples.
                    model: [0, 1, 2, -1, 3, -1, -1, -1, -1, -1, 4, -1]

                    Pad {
                        width: pads.tileWidth
                        height: pads.tileHeight
                        number: index + 1
                        sample: page.samples[modelData] || null
                    }
                }
            }
        }

        Panel {
            width: page.leftWidth
            height: page.rowHeight
            title: "Effects"
            note: "Press and hold, then drag"

            TYXTouchList {
                anchors.fill: parent
                model: EffectModel {}
                rowHeight: 42
                rowSpacing: 8
                pressDelay: 250
                autoScrollZoneHeight: 0
                dragHandle: carried
                itemDragEnabled: dragHandle !== null

                rowDelegate: TYXTouchListDelegate {
                    id: row
                    color: "transparent"
                    dragKeys: [card.kind]
                    onPressAndHold: carried.payload = { name: card.name, kind: card.kind }

                    EffectCard {
                        id: card
                        anchors.fill: parent
                        name: row.modelData.name || ""
                        kind: row.modelData.kind || ""
                        border.color: row.pressed ? tint : color
                    }
                }
            }
        }

        Panel {
            width: page.rightWidth
            height: page.rowHeight
            title: "Inserts"
            note: "A slot takes only its own kind of effect; tap to clear"

            Tiles {
                id: channels
                columns: 4
                rows: 1

                Repeater {
                    model: [
                        { name: "Vocal", Dynamics: "De-esser", Tone: "Parametric EQ", Space: "Plate" },
                        { name: "Guitar", Tone: "Tube drive" },
                        { name: "Keys", Space: "Tape echo" },
                        { name: "Drums", Dynamics: "Compressor" }
                    ]

                    Column {
                        id: channel

                        readonly property var preset: modelData

                        spacing: channels.spacing

                        Label {
                            id: heading
                            height: 24
                            text: (index + 1) + "  " + channel.preset.name
                            font.bold: true
                        }

                        Repeater {
                            model: ["Dynamics", "Tone", "Space"]

                            InsertSlot {
                                width: channels.tileWidth
                                height: (channels.tileHeight - heading.height) / 3 - channel.spacing
                                kind: modelData
                                effect: channel.preset[modelData] || ""
                                wanted: carried.isDragged && carried.payload.kind === kind
                            }
                        }
                    }
                }
            }
        }
    }

    TYXTouchDragHandle {
        id: carried
        width: 220
        height: 48
        visible: false
        hotSpot: Qt.point(width / 2, height + 12) // Above the finger, where it can be seen.
        payload: ({ name: "", kind: "" })

        EffectCard {
            anchors.fill: parent
            name: carried.payload.name
            kind: carried.payload.kind
            border.color: tint
        }
    }
}
