import QtQuick 2.12
import tyxQuick 1.0
import "../look"
import "../setlist"

// Tonight's backing tracks: two touch lists, with swipe actions and rows that are dragged within and between them.
Item {
    id: page

    readonly property var titles: [
        "Harbour Lights", "Night Ferry", "Paper Lanterns", "Slow Tide", "Copper Wire", "North of Here",
        "Second Wind", "Salt and Cedar", "Last Tram Home", "Open Window", "Glasshouse", "Winter Radio",
        "Long Division", "Low Sun", "Signal Fire", "The Quiet Mile", "Undertow", "Morning Shift"
    ]

    function song(number) {
        return {
            title: titles[number],
            key: ["A minor", "D major", "E minor", "G major", "F major"][number % 5],
            tempo: 72 + number * 23 % 64,
            seconds: 170 + number * 47 % 130,
            click: false
        }
    }

    // `from` is the song's place in the set, or -1 if it is new to it.
    function pickUp(data, from) {
        hand.payload = {
            from: from,
            song: { title: data.title, key: data.key, tempo: data.tempo, seconds: data.seconds, click: data.click }
        }
    }

    function putDown(payload, gap) {
        var to = payload.from >= 0 && payload.from < gap ? gap - 1 : gap
        if (payload.from < 0)
            tonight.insert(to, payload.song)
        else if (payload.from < tonight.count)
            tonight.move(payload.from, to, 1)
        set.currentRowIndex = to
    }

    Component.onCompleted: {
        for (var i = 0; i < titles.length; ++i)
            repertoire.append(song(i))
        for (i = 0; i < 12; ++i)
            tonight.append(song(i * 7 % titles.length))
        tonight.setProperty(2, "click", true)
        set.currentRowIndex = 1
    }

    ListModel { id: repertoire }
    ListModel { id: tonight }

    Panel {
        id: songs
        width: 420
        height: page.height
        title: "Songs"
        note: "Swipe right, or hold and drag across"

        SongList {
            anchors.fill: parent
            model: repertoire
            dragHandle: hand

            rowDelegate: SongRow {
                id: songRow
                tint: Theme.cool
                onDragStarted: page.pickUp(modelData, -1)

                swipeRightAction: SongAction {
                    color: Theme.cool
                    text: "Add"
                    commitHint: "Release to add"
                    doneText: "Added to the set"
                    onCommit: {
                        tonight.append(page.song(songRow.index))
                        set.select(tonight.index(tonight.count - 1, 0))
                    }
                }
            }
        }
    }

    Panel {
        anchors { left: songs.right; right: page.right; leftMargin: Theme.gap }
        height: page.height
        title: "Tonight's set"
        note: "TYXTouchList: swipe either way, hold to reorder"

        SongList {
            id: set
            anchors.fill: parent
            model: tonight
            dragHandle: hand

            rowDelegate: SongRow {
                id: setRow
                place: index + 1
                opacity: hand.isDragged && hand.payload && hand.payload.from === index ? 0.3 : 1
                dropKeys: ["song"]
                acceptedDropType: TYXTouchList.Above | TYXTouchList.Below
                onDragStarted: page.pickUp(modelData, index)
                onDrop: page.putDown(info.payload, info.dropType === TYXTouchList.Below ? index + 1 : index)

                swipeLeftAction: SongAction {
                    color: Theme.danger
                    text: "Remove"
                    commitHint: "Release to remove"
                    doneText: "Removed"
                    valid: tonight.count > 1
                    invalidHint: "A set needs a song"
                    onCommit: tonight.remove(setRow.index)
                }
                swipeRightAction: SongAction {
                    color: Theme.good
                    text: setRow.modelData.click ? "No click" : "Click track"
                    commitHint: "Release to switch"
                    doneText: setRow.modelData.click ? "Click track on" : "Click track off"
                    onCommit: tonight.setProperty(setRow.index, "click", !setRow.modelData.click)
                }
            }
        }
    }

    TYXTouchDragHandle {
        id: hand
        width: 388
        height: 64
        hotSpot: Qt.point(width / 2, height / 2)
        visible: false

        SongFace {
            anchors.fill: hand
            song: hand.payload ? hand.payload.song : ({})
            opacity: 0.92
            border { color: Theme.accent; width: 2 }
        }
    }
}
