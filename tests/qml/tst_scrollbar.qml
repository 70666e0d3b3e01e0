import QtQuick 2.12
import tyxQuick 1.0

TYXMainWindow {
    id: root
    width: 300; height: 300

    ControlTest {
        // A bar of 202 for a view that shows 200 of 1000: a handle of 40 that travels 160.
        function scrollBar(vertical) {
            const bar = make(`TYXScrollBar {
                orientation: ${vertical ? "Qt.Vertical" : "Qt.Horizontal"}
                width: ${vertical ? 10 : 202}; height: ${vertical ? 202 : 10}
                TYXScrollBarHandleLayer { content: Component { Item {} } }
            }`)
            bar.delegate = make(`Flickable {
                x: 220; width: 200; height: 200; contentWidth: 1000; contentHeight: 1000
            }`)
            return bar
        }

        function test_viewAndHandleFollowEachOther_data() {
            return [
                { tag: "Vertical", position: "y", length: "height", content: "contentY",
                  at: (along, across) => [across, along] },
                { tag: "Horizontal", position: "x", length: "width", content: "contentX",
                  at: (along, across) => [along, across] }
            ]
        }

        function test_viewAndHandleFollowEachOther(row) {
            const bar = scrollBar(row.tag === "Vertical")
            const look = bar.children[1]
            const act = (gesture, along) => gesture(bar, ...row.at(along, 5))
            const wheel = angle => mouseWheel(bar, 5, 5, ...row.at(angle, 0))
            const expect = content => {
                fuzzyCompare(bar.delegate[row.content], content, 1e-6)
                fuzzyCompare(look[row.position], 1 + content / 5, 1e-6)
            }
            compare([bar.state, look[row.length]], [row.tag + "FollowingDelegate", 40])

            bar.delegate[row.content] = 400
            expect(400)
            wheel(120)
            expect(280)
            wheel(-6000)
            expect(800)
            act(mouseClick, 61)
            expect(200)

            act(mousePress, 61)
            compare(bar.state, row.tag + "Layout")
            expect(200)
            for (const along of [80, 81, 101])
                act(mouseMove, along)
            const dragged = bar.delegate[row.content]
            verify(dragged > 200)
            act(mouseMove, 111)
            expect(dragged + 50)
            act(mouseMove, 290)
            act(mouseRelease, 290)
            expect(800)
            wheel(6000)
            expect(0)
        }

        function test_aClickNearAnEndGoesToThatEnd() {
            const bar = scrollBar(true)
            bar.delegate.contentHeight = 100000
            bar.minimumHandleSize = 4
            compare(bar.handleObject.height, 4)
            mouseClick(bar, 5, 194)
            compare(bar.delegate.contentY, 99800)
            mouseClick(bar, 5, 8)
            compare(bar.delegate.contentY, 0)
        }

        function test_reachesBothEndsOfAListWithAHeader() {
            const bar = scrollBar(true)
            bar.delegate = make(`ListView {
                x: 20; width: 50; height: 200; model: 20; header: Item { height: 50 } delegate: Item { height: 20 }
            }`)
            bar.setContentYFromMousePosition(202, true)
            compare(bar.delegate.contentY, 200)
            mouseWheel(bar, 5, 5, 0, 6000)
            compare(bar.delegate.contentY, -50)
            bar.height = 100
            mouseWheel(bar, 5, 5, 0, -6000)
            compare(bar.delegate.contentY, 200)
        }

        function test_withNothingToScrollItHidesAndStaysSound_data() {
            return [
                { tag: "no view", change: bar => bar.delegate = null },
                { tag: "view destroyed", change: bar => destroyNow(bar.delegate) },
                { tag: "all in view", change: bar => bar.delegate.contentHeight = 200 },
                { tag: "no size", change: bar => bar.delegate.contentHeight = bar.delegate.height = 0 }
            ]
        }

        function test_withNothingToScrollItHidesAndStaysSound(row) {
            const bar = scrollBar(true)
            row.change(bar)
            bar.setContentYFromMousePosition(100, true)
            compare([bar.visible, bar.handleObject.y, bar.delegate ? bar.delegate.contentY : 0], [false, 1, 0])
        }
    }
}
