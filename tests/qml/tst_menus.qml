import QtQuick 2.12
import TestSupport 1.0
import tyxQuick 1.0

// Context, menus and combo box.
TYXMainWindow {
    id: root
    width: 400; height: 500

    MouseArea {
        id: below
        property int presses: 0
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: ++presses
    }

    ControlTest {
        readonly property string popup: "content: TYXForegroundLayerMenuContent { width: 100; height: 60 }"

        function context(settings, type) {
            return make(`TYXContext {
                readonly property Item menu: children[0]
                x: 100; y: 100; width: 40; height: 40
                ${type || "TYXForegroundLayerMenu"} { ${settings} }
            }`)
        }

        function overlays() {
            Support.runDeferredDeletes()
            return root.foreground.children.length
        }

        function init() {
            below.presses = 0
            compare(overlays(), 0)
        }

        function test_openModes_data() {
            return [
                { tag: "default", opens: [false, true, false] },
                { tag: "left", mode: 1, opens: [true, false, true] },
                { tag: "double", mode: 4, opens: [false, false, true] }
            ]
        }

        function test_openModes(row) {
            const area = make("TYXContext { width: 40; height: 40 }")
            if (row.mode)
                area.openMode = row.mode
            const gestures = [() => mouseClick(area, 7, 9), () => mouseClick(area, 7, 9, Qt.RightButton),
                              () => mouseDoubleClickSequence(area, 7, 9)]
            gestures.forEach((gesture, number) => {
                gesture()
                compare([area.opened, area.buttonActive], [row.opens[number], row.opens[number]])
                if (area.opened)
                    gesture()
                verify(!area.opened)
            })
            compare(area.pressedPos, Qt.vector2d(7, 9))
        }

        function test_position_data() {
            return [
                { tag: "at its origin", settings: "menuOrigin: Qt.vector2d(5, 7)", at: [105, 107] },
                { tag: "top left", settings: "menuOrigin: Qt.vector2d(-200, -200)", at: [0, 0] },
                { tag: "scaled", settings: "menuOrigin: Qt.vector2d(250, 390); contentScaleFactor: 2", at: [200, 380] },
                { tag: "over its context", type: "TYXContextMenu", settings: "modal: false", at: [70, 88] }
            ]
        }

        function test_position(row) {
            const area = context(popup + "\n" + row.settings, row.type)
            mouseClick(area, 5, 5, Qt.RightButton)
            const shown = area.menu.foregroundLayerMenuContent
            compare([shown.x, shown.y], row.at)
            compare([shown.opacity, shown.scaleFactor, shown.activeFocus], [1, area.menu.contentScaleFactor, true])
        }

        // `reasons` is empty if the menu stays open; `presses` is how many reach the item below.
        function test_closing_data() {
            const outside = which => () => mouseClick(root, 300, 300, which)
            const escape = () => keyClick(Qt.Key_Escape)
            const resize = () => { ++root.width; --root.width }
            return [
                { tag: "left outside", act: outside(Qt.LeftButton), reasons: [""] },
                { tag: "right outside", act: outside(Qt.RightButton), reasons: [""], presses: 1 },
                { tag: "left inside", act: shown => mouseClick(shown), reasons: [] },
                { tag: "unfiltered", act: shown => { shown.filterMouseEvents = false; mouseClick(shown) },
                  reasons: [""] },
                { tag: "modal", settings: "modal: true", act: outside(Qt.RightButton), reasons: [] },
                { tag: "Escape", act: escape, reasons: ["onEscapePressed"] },
                { tag: "Escape off", settings: "closeWindowOnEscape: false", act: escape, reasons: [] },
                { tag: "resize", act: resize, reasons: [""] },
                { tag: "resize off", settings: "closeOnWindowResize: false", act: resize, reasons: [] },
                { tag: "content", act: shown => shown.close(), reasons: [""] },
                { tag: "reason", settings: "closeWindowOnEscape: false", act: shown => shown.closeWithReason("done"),
                  reasons: ["done"] }
            ]
        }

        function test_closing(row) {
            const area = context(popup + "\n" + (row.settings || ""))
            area.open()
            const reasons = record(area.menuClosed)
            const warnings = record(area.menu.foregroundLayerMenuContent.aboutToClose)
            const ends = record(area.menu.foregroundLayerMenuContentDestroyed)
            row.act(area.menu.foregroundLayerMenuContent)
            compare([reasons, warnings, ends.length], [row.reasons, row.reasons, row.reasons.length])
            compare([overlays(), below.presses], [1 - row.reasons.length, row.presses || 0])
        }

        // Two contexts in a row, each with a menu that covers it: `a` from x 60 to 140, and `b`, made later and so
        // above, from x `b` (or 260) on. `clicks` are right clicks at these x, 20 below their top edge, or other
        // gestures; with `busy` they come all at once. `log` is what the contexts report, and `presses` how many
        // clicks reach the item below. `cover` is a mouse area in `a` (or over it, with `over`), and `covered` how
        // many presses it gets.
        function test_rightClicksOnContextsWithMenus_data() {
            const twice = ["a opened", "a closed"]
            const right = "height: 40; acceptedButtons: Qt.RightButton; "
            const pressed = (x, end, releasedAt) => () => {
                mousePress(root, x, 220, Qt.RightButton)
                end()
                mouseRelease(root, x, releasedAt || 300, Qt.RightButton)
            }
            const bothHeld = () => {
                mousePress(root, 100, 220, Qt.RightButton)
                mousePress(root, 100, 220, Qt.LeftButton)
                mouseRelease(root, 100, 220, Qt.RightButton)
                mouseRelease(root, 100, 220, Qt.LeftButton)
            }
            return [
                { tag: "on one, twice", clicks: [100, 100], log: twice },
                { tag: "on one, thrice", clicks: [100, 100, 100], log: twice.concat("a opened") },
                { tag: "on one, then the other", clicks: [100, 300, 100],
                  log: twice.concat("b opened", "b closed", "a opened") },
                { tag: "on one, then the other, while the window is busy", busy: true, clicks: [100, 300, 100],
                  log: twice.concat("b opened", "b closed", "a opened") },
                { tag: "on one, then pressed there and moved off", log: twice.concat("a opened"),
                  clicks: [100, pressed(100, () => mouseMove(root, 100, 300, -1, Qt.RightButton)), 100] },
                { tag: "on one, then pressed there and taken away", log: twice.concat("a opened"),
                  clicks: [100, pressed(100, () => Support.stealMouse(below)), 100] },
                { tag: "on one, then where the other covers it", b: 100, clicks: [80, 120, 120],
                  log: twice.concat("b opened", "b closed") },
                { tag: "on one that takes the left button", leftButton: true, clicks: [100], log: twice, presses: 1 },
                { tag: "on one that takes both buttons, with a left click during the right", bothButtons: true,
                  clicks: [100, pressed(100, () => mouseClick(root, 100, 220), 220), 100],
                  log: twice.concat("a opened") },
                { tag: "on one that takes both buttons, with the left held past the right", bothButtons: true,
                  clicks: [100, bothHeld, 100], log: twice.concat("a opened") },
                { tag: "on a child that takes the right button", cover: right + "x: 40; width: 40", clicks: [80, 120],
                  log: twice, covered: 1 },
                { tag: "on a child that takes the left button", cover: "width: 80; height: 40",
                  clicks: [100, 100], log: twice },
                { tag: "under a disabled area", over: true, cover: right + "x: 60; y: 200; width: 80; enabled: false",
                  clicks: [100, 100], log: twice },
                { tag: "under a hidden area", over: true, cover: right + "x: 60; y: 200; width: 80; visible: false",
                  clicks: [100, 100], log: twice },
                { tag: "under an area that turns the press down", over: true,
                  cover: right + "x: 60; y: 200; width: 80; turnsDown: true", clicks: [100, 100], log: twice,
                  covered: 2 }
            ]
        }

        function test_rightClicksOnContextsWithMenus(row) {
            const log = []
            const areas = {}
            for (const [name, x] of [["a", 60], ["b", row.b || 260]]) {
                areas[name] = make(`TYXContext {
                    x: ${x}; y: 200; width: 80; height: 40
                    TYXContextMenu { content: TYXForegroundLayerMenuContent { width: 160; height: 90 } }
                }`)
                areas[name].menuOpened.connect(() => log.push(name + " opened"))
                areas[name].menuClosed.connect(() => log.push(name + " closed"))
            }
            const cover = make(`MouseArea {
                property int presses: 0
                property bool turnsDown
                onPressed: { ++presses; mouse.accepted = !turnsDown }
                ${row.cover || "visible: false"}
            }`, row.over ? undefined : areas.a)
            if (row.bothButtons)
                areas.a.openMode = areas.a.openModes.leftButtonClick | areas.a.openModes.rightButtonClick
            if (row.leftButton) {
                areas.a.openMode = areas.a.openModes.leftButtonClick
                mouseClick(areas.a)
            }
            if (row.busy)
                Support.clickTogether(root, row.clicks.map(x => Qt.point(x, 220)), Qt.RightButton)
            else
                row.clicks.forEach(x => typeof x === "function" ? x() : mouseClick(root, x, 220, Qt.RightButton))
            const open = Object.keys(areas).filter(name => areas[name].opened)
            compare([log, below.presses, cover.presses], [row.log, row.presses || 0, row.covered || 0])
            compare(overlays(), open.length)
        }

        // A view that holds a press back hands it on later, once the overlay has gone: the context still knows it
        // for the press that closed its menu. Each press is held until it reaches the context.
        function test_rightClicksOnAContextInAViewThatHoldsPressesBack_data() {
            const context = `TYXContext {
                width: 80; height: 40
                TYXContextMenu { content: TYXForegroundLayerMenuContent { width: 160; height: 90 } }
            }`
            return [
                { tag: "in a Flickable", view: `Flickable { contentHeight: 400; ${context} }`,
                  context: view => view.contentItem.children[0] },
                { tag: "as the delegate of a ListView", view: `ListView { model: 1; delegate: ${context} }`,
                  context: view => view.itemAtIndex(0) }
            ]
        }

        function test_rightClicksOnAContextInAViewThatHoldsPressesBack(row) {
            const view = make(row.view.replace("{", "{ x: 60; y: 200; width: 200; height: 100; pressDelay: 200; "))
            const area = row.context(view)
            const states = []
            area.menuOpened.connect(() => states.push("opened"))
            area.menuClosed.connect(() => states.push("closed"))
            for (let click = 0; click < 3; ++click) {
                mousePress(root, 100, 220, Qt.RightButton)
                until(() => area.pressed)
                mouseRelease(root, 100, 220, Qt.RightButton)
            }
            compare([states, overlays()], [["opened", "closed", "opened"], 1])
        }

        // Items of another window cannot take a press in this one, wherever they lie; what is clicked in their own
        // window is theirs again.
        function test_aRightPressOverTheContextsPlaceInAnotherWindowGoesOn() {
            const other = make(`import QtQuick.Window 2.12; Window {
                readonly property Item area: TYXContext {
                    parent: contentItem
                    x: 100; y: 100; width: 80; height: 40
                    TYXContextMenu { ${popup} }
                }
                width: 200; height: 200; visible: true
            }`)
            other.area.open()
            mouseClick(root, 120, 120, Qt.RightButton)
            compare([other.area.opened, overlays(), below.presses], [false, 0, 1])
            mouseClick(other.area, 40, 20, Qt.RightButton)
            verify(other.area.opened)
        }

        function test_delayedCloseEndsOnlyTheMenuThatAskedForIt() {
            const area = context(popup)
            area.open()
            area.menu.foregroundLayerMenuContent.delayedClose()
            verify(area.opened)
            until(() => !area.opened)

            area.open()
            area.delayedClose()
            area.close()
            area.open()
            const later = make("Timer { interval: 200; running: true }")
            until(() => !later.running)
            verify(area.opened)
        }

        function test_aMenuHasOneOverlayAtMost() {
            const area = context(popup)
            area.open()
            area.open()
            compare(overlays(), 1)
            area.close()
            area.open()
            compare(overlays(), 1)
            keyClick(Qt.Key_Escape)
            compare(overlays(), 0)

            area.open()
            destroyNow(area)
            compare(overlays(), 0)
        }

        // The context's own handlers hear its signals before the menu does.
        function test_theContextsHandlersMayOpenOrCloseItAgain() {
            const area = make(`TYXContext {
                property bool closeAtOnce: false
                onMenuClosed: if (reason === "again") open()
                onMenuOpened: if (closeAtOnce) close()
                TYXForegroundLayerMenu { ${popup} }
            }`)
            area.open()
            area.close("again")
            const shown = area.children[0].foregroundLayerMenuContent
            compare([area.opened, overlays(), !!shown && shown.opacity], [true, 1, 1])
            area.close()
            area.closeAtOnce = true
            area.open()
            compare([area.opened, overlays()], [false, 0])
        }

        function test_aMenuEndsWithAContextThatIsNotItsParent() {
            const area = make("TYXContext {}")
            make("TYXForegroundLayerMenu { " + popup + " }").context = area
            area.open()
            compare(overlays(), 1)
            destroyNow(area)
            compare(overlays(), 0)
        }

        function test_aMenuThatIsEmptyOrDisabledDoesNotOpen() {
            context("").open()
            context(popup + "\nenabled: false").open()
            compare(overlays(), 0)
        }

        function openAsynchronously(area) {
            Support.ignoreError("TYXMainWindow: asynchronous loading not supported.")
            area.open()
        }

        function test_asynchronousMenuOpensLater() {
            const area = context(popup + "\nasynchronously: true")
            openAsynchronously(area)
            area.open()
            verify(!area.menu.foregroundLayerMenuContent)
            until(() => !!area.menu.foregroundLayerMenuContent)
            const shown = area.menu.foregroundLayerMenuContent
            compare([overlays(), shown.x, shown.y, shown.opacity], [1, 100, 100, 1])
        }

        function test_asynchronousMenuOpensIfItIsReadyAtOnce() {
            const area = context(popup + "\nasynchronously: true")
            Support.withoutIncubation(() => openAsynchronously(area))
            compare([overlays(), area.menu.foregroundLayerMenuContent.opacity], [1, 1])
        }

        function test_asynchronousMenuEndedEarlyLeavesNothing_data() {
            return [
                { tag: "closed before its overlay", end: area => area.close() },
                { tag: "destroyed before its overlay", end: area => area.destroy() },
                { tag: "closed before its content", late: true, end: area => area.close() },
                { tag: "destroyed before its content", late: true, end: area => area.destroy() }
            ]
        }

        function test_asynchronousMenuEndedEarlyLeavesNothing(row) {
            // Far too much for one slice of incubation.
            const area = context(`asynchronously: true
                content: TYXForegroundLayerMenuContent { Repeater { model: 3000; Text { text: index } } }`)
            const readies = record(area.menu.foregroundLayerMenuContentReady)
            let ended = false
            const end = () => { ended = true; row.end(area) }
            if (row.late)
                area.menu.foregroundLayerChanged.connect(() => ended || Qt.callLater(end))
            openAsynchronously(area)
            if (!row.late)
                end()
            until(() => ended && overlays() === 0 && !Support.isIncubating())
            compare([overlays(), readies.length], [0, 0])
        }

        function test_aMenuThatFailsLeavesNothing_data() {
            return [{ tag: "at once", asynchronously: false }, { tag: "later", asynchronously: true }]
        }

        function test_aMenuThatFailsLeavesNothing(row) {
            const area = context("content: Item {}\nasynchronously: " + row.asynchronously)
            ignoreWarning("The content of a menu must be a TYXForegroundLayerMenuContent that can be created")
            if (row.asynchronously)
                openAsynchronously(area)
            else
                area.open()
            until(() => !area.opened)
            compare(overlays(), 0)
        }

        function comboBox(rows, settings) {
            const box = make(`TYXComboBox {
                readonly property Item menu: children[0]
                property ListView list
                x: 20; y: 30; width: 120; height: 25
                onComboBoxOpened: list = listView
                TYXComboBoxMenu { ${settings || ""} }
            }`)
            box.menu.model = make("ListModel {}")
            for (let i = 0; i < rows; ++i)
                box.menu.model.append({ display: "Row " + i })
            return box
        }

        function test_comboBoxLayout_data() {
            const header = "foregroundHeaderDelegate: Item { height: 33 }"
            return [
                { tag: "short", rows: 5, y: 55, height: 100, scrolls: false },
                { tag: "header", rows: 5, settings: header, y: 30, height: 133, scrolls: false },
                { tag: "long", rows: 30, y: 55, height: 400, scrolls: true },
                { tag: "moved up", rows: 30, settings: "foregroundDelegateMaximumHeight: 480", y: 20, height: 480,
                  scrolls: true }
            ]
        }

        function test_comboBoxLayout(row) {
            const box = comboBox(row.rows, row.settings)
            mouseClick(box)
            const shown = box.menu.foregroundLayerMenuContent
            until(() => shown.height === row.height)
            compare([shown.x, shown.y, shown.width, box.list.width], [20, row.y, 120, 110])
            mouseClick(shown, 115, row.height - 2)
            compare(box.list.contentY, row.scrolls ? 600 - row.height : 0)
        }

        function test_comboBoxByKeyboard() {
            const box = comboBox(5)
            const choices = record(box.currentIndexChanged)
            mouseClick(box)
            for (const key of [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Up, Qt.Key_Enter])
                keyClick(key)
            compare([choices, box.opened], [[2], false])

            box.menu.model.clear()
            box.open()
            keyClick(Qt.Key_Return)
            compare([choices, box.opened], [[2], false])
        }

        function test_comboBoxByPointerWithOwnRows() {
            const box = comboBox(0, `closeOnSelected: false
                listItemDelegate: Text { height: 30; text: parent.itemIndex + parent.text + parent.isCurrentItem }`)
            box.menu.model = ["a", "b", "c"]
            const choices = record(box.currentIndexChanged)
            mouseClick(box)
            until(() => box.list.height === 90 && !!box.list.itemAt(5, 75))
            mouseClick(box.list, 5, 75)
            compare([choices, box.opened, box.list.menuContainsMouse], [[2], true, true])
            compare(box.list.currentItem.children[0].item.text, "2ctrue")
        }
    }
}
