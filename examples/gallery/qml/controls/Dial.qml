import QtQuick 2.12
import tyxQuick 1.0

// A knob drawn from an SVG file.
LabelledKnob {
    id: dial

    TYXSvgKnobLayer {
        content: Component {
            DialDrawing {
                width: dial.size
                height: dial.size
                tint: dial.tint
                normalizedCoronaAnchorPos: dial.bipolar ? 0.5 : 0
            }
        }
    }
}
