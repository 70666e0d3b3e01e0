import QtQuick 2.12
import tyxQuick 1.0

// Meter and progress bar.
TYXMainWindow {
    id: root
    width: 300; height: 200

    ControlTest {
        function meter(layers) {
            const made = make("TYXMeter { width: 20; height: 100; " + layers + " }")
            made.pVolume = handle("ContinuousTranslator {}")
            return made
        }

        function test_meterUncoversItsContentUpToTheVolume() {
            const item = meter(`TYXMeterLayer {
                content: Rectangle { color: "#00ff00"; Rectangle { width: 20; height: 20; color: "#ff0000" } }
            }`)
            for (const percent of [0, 30, 90, 100]) {
                item.pVolume.translator.value = percent / 100
                const picture = grabImage(root)
                for (let y = 0; y < 100; ++y) {
                    const expected = y < 100 - percent ? "#ffffff" : y < 20 ? "#ff0000" : "#00ff00"
                    compare(String(picture.pixel(10, y)), expected, percent + " %, row " + y)
                }
            }
        }

        function test_aVolumeOutOfRangeStaysWithinTheMeter_data() {
            return [
                { tag: "below", volume: -0.5, colours: ["#ffffff", "#ffffff", "#ffffff"] },
                { tag: "above", volume: 1.5, colours: ["#ff0000", "#00ff00", "#00ff00"] },
                { tag: "infinite", volume: Infinity, colours: ["#ff0000", "#00ff00", "#00ff00"] }
            ]
        }

        function test_aVolumeOutOfRangeStaysWithinTheMeter(row) {
            meter(`TYXMeterLayer { content: Rectangle { color: "#00ff00" } }
                   TYXPeakMeterLayer { content: Rectangle { color: "#ff0000" } }`).volume = row.volume
            const picture = grabImage(root)
            compare([0, 2, 99].map(y => String(picture.pixel(10, y))), row.colours)
        }

        function test_peakIsHeldAndThenFallsToTheVolume() {
            const item = meter("TYXPeakMeterLayer { interval: 20; content: Rectangle {} }")
            const bar = item.children[0]
            verify(!bar.visible)
            for (const volume of [0.5, 1, 0.75, 0.25])
                item.pVolume.translator.value = volume
            compare([bar.visible, bar.peak, bar.y, bar.clipping], [true, 1, 0, true])
            until(() => bar.peak === 0.25)
            compare([bar.y, bar.clipping, bar.item.width, bar.item.height], [75, false, 20, 2])
        }

        function test_gridLinesCrowdTowardsTheTop() {
            const grid = meter("TYXGridMeterLayer { count: 4; content: Rectangle {} }").children[0]
            compare(Array.from(grid.children).filter(child => child.item).map(line => line.y), [1, 7.25, 26, 57.25])
        }

        function progressBar(settings) {
            const made = make("TYXProgressBar { width: 204 }")
            made.progressProp = handle("ContinuousTranslator { " + settings + " }")
            return made
        }

        function test_barShowsTheProgress() {
            const item = progressBar("unnormalized: 0.25")
            compare([item.progressBar.x, item.progressBar.width, item.progressBar.height], [2, 50, 11])
            item.progressProp = null
            compare(item.progressBar.width, 0)
            item.progress = 1.5
            compare(item.progressBar.width, 200)
        }

        function test_stripesMoveAcrossTheWholeBar() {
            progressBar("indeterminate: true")
            const row = () => {
                const picture = grabImage(root)
                return Array.from({ length: 200 }, (_, x) => picture.red(2 + x, 7) < 160 ? "#" : ".").join("")
            }
            let first
            until(() => /^(?!.*(#{17}|\.{17})).*#{14}\.{14}/.test(first = row()))
            until(() => row() !== first)
        }

        function test_stripesTakeANewColour() {
            const item = progressBar("indeterminate: true")
            for (const colour of ["#ff0000", "#0000ff"]) {
                item.indeterminateBarColor = colour
                until(() => {
                    const picture = grabImage(root)
                    return [50, 60, 70].some(x => Qt.colorEqual(picture.pixel(x, 7), colour))
                })
            }
        }

        function test_theClockRunsOnlyWhileABarNeedsIt() {
            const clock = root.indeterminateProgressBarHelper
            const born = make("TYXProgressBar { progress: -1 }")
            const turned = progressBar("indeterminate: true")
            compare(clock.progressBarCount, 2)
            turned.progressProp.translator.indeterminate = false
            compare(clock.progressBarCount, 1)
            destroyNow(born)
            destroyNow(turned)
            compare(clock.progressBarCount, 0)

            const stoppedAt = clock.progress
            const witness = make("Item { NumberAnimation on x { to: 1; duration: 50 } }")
            until(() => witness.x === 1)
            compare(clock.progress, stoppedAt)
        }
    }
}
