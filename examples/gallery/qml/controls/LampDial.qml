import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A stepped knob in a ring of lamps. The ring stands in for a film strip: each frame lights one lamp more.
LabelledKnob {
    id: dial

    steps: 1

    TYXCenteredBackgroundLayer {
        content: Component {
            Rectangle {
                width: 0.6 * dial.size
                height: width
                radius: width / 2
                color: Theme.raised
                border { color: Theme.line; width: 2 }
            }
        }
    }

    TYXAnimatedImageKnobLayer {
        content: Component {
            Item {
                id: ring

                property int currentFrame: 0
                readonly property int totalFrameCount: 10

                Repeater {
                    model: ring.totalFrameCount + 1

                    Rectangle {
                        readonly property real angle: (index / ring.totalFrameCount - 0.5) * 1.5 * Math.PI

                        x: 0.42 * dial.size * Math.sin(angle) - radius
                        y: -0.42 * dial.size * Math.cos(angle) - radius
                        width: 8
                        height: 8
                        radius: 4
                        color: index <= ring.currentFrame ? dial.tint : Theme.well
                    }
                }
            }
        }
    }
}
