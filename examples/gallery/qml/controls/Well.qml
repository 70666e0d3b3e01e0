import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// The dark recess behind a display or a field.
TYXFilledBackgroundLayer {
    id: well

    property bool highlighted: false

    z: -1
    content: Component {
        Rectangle {
            radius: Math.min(6, width / 4)
            color: Theme.well
            border.color: well.highlighted ? Theme.accent : Theme.line
        }
    }
}
