import QtQuick 2.12
import QtQml.Models 2.12
import tyxQuick 1.0
import GalleryModels 1.0
import "../controls"
import "../look"
import "../sounds"

// A table of 100,000 sound effects.
Item {
    id: page

    // The view only keeps the sort settings; the sorting is the model's.
    function sortBy(column) {
        var reversed = column.sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
        column.sortOrder = column.sorted ? reversed : column.defaultSortOrder
        for (var i = 0; i < table.columnCount; ++i)
            table.columns[i].sorted = table.columns[i] === column
        sounds.sortBy(column.role, column.sortOrder)
    }

    function clock(seconds) {
        return Math.floor(seconds / 60) + ":" + ("0" + (seconds % 60).toFixed(1)).slice(-4)
    }

    Component.onCompleted: table.currentRowIndex = 4

    SoundModel { id: sounds }

    Panel {
        anchors { fill: page; bottomMargin: chooser.height + Theme.gap }
        title: "Sound effects"
        note: "TYXColumnView: tap a title to sort, drag it to move, drag its edge to resize"

        Rectangle {
            anchors.fill: table
            color: Theme.well
        }

        TYXColumnView {
            id: table
            anchors { fill: parent; rightMargin: bar.width }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sounds
            selectionModel: ItemSelectionModel { model: sounds }
            rowHeight: 36
            preventNoVisibleColumns: true
            onRowClicked: currentRowIndex = rowIndex

            rowDelegate: TYXColumnViewRow {
                color: isCurrentRow ? Qt.darker(Theme.accent, 3.6) : index % 2 ? Theme.chassis : Theme.well
            }

            header: TYXColumnViewColumnHeader {
                width: table.width
                height: 44
                color: Theme.raised

                Repeater {
                    model: table.columnCount

                    ColumnTitle {
                        height: 44
                        view: table
                        column: table.columns[index]
                        onTapped: page.sortBy(column)
                    }
                }
            }

            columns: [
                TYXColumnViewColumn {
                    role: "number"; title: "No."; width: 90; horizontalAlignment: Qt.AlignRight
                    sorted: true; sortOrder: Qt.AscendingOrder; defaultSortOrder: Qt.AscendingOrder
                    delegate: TextCell { tint: Theme.dimText; alignment: Text.AlignRight }
                },
                TYXColumnViewColumn {
                    role: "name"; title: "Name"; width: 250; defaultSortOrder: Qt.AscendingOrder
                    delegate: TextCell {}
                },
                TYXColumnViewColumn {
                    role: "category"; title: "Category"; width: 124; defaultSortOrder: Qt.AscendingOrder
                    delegate: TextCell { tint: Theme.cool }
                },
                TYXColumnViewColumn {
                    role: "seconds"; title: "Length"; width: 100; horizontalAlignment: Qt.AlignRight
                    delegate: TextCell { format: page.clock; alignment: Text.AlignRight }
                },
                TYXColumnViewColumn {
                    role: "format"; title: "Format"; width: 150
                    delegate: TextCell { tint: Theme.dimText }
                },
                TYXColumnViewColumn {
                    role: "peak"; title: "Peak"; width: 170; minimumWidth: 100
                    delegate: PeakCell {}
                },
                TYXColumnViewColumn {
                    role: "rating"; title: "Rating"; width: 110; minimumWidth: 100; editable: true
                    delegate: RatingCell {}
                }
            ]
        }

        ScrollBar {
            id: bar
            anchors { left: table.right; top: table.top; bottom: table.bottom; topMargin: table.header.height }
            delegate: table
        }
    }

    Panel {
        id: chooser
        anchors { left: page.left; right: page.right; bottom: page.bottom }
        height: 100
        title: "Columns"
        note: "TYXColumnViewColumnModel: tap to show or hide"

        Row {
            spacing: 10

            Repeater {
                model: TYXColumnViewColumnModel { columns: table.columns }

                Key {
                    width: 136
                    text: (model.visible ? "●  " : "○  ") + model.title
                    onClicked: {
                        for (var i = 0; i < table.columnCount; ++i) {
                            var column = table.columns[i]
                            if (column.role === model.role && column.hideable)
                                column.visible = !column.visible
                        }
                    }
                }
            }
        }
    }
}
