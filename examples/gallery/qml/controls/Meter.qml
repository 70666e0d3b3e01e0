import QtQuick 2.12
import tyxQuick 1.0
import "../look"

// A level meter with a scale and a held peak.
TYXMeter {
    width: 12

    TYXFilledBackgroundLayer {
        content: Component {
            Rectangle { color: Theme.well }
        }
    }

    TYXMeterLayer {
        content: Rectangle {
            gradient: Gradient {
                GradientStop { position: 0.05; color: Theme.danger }
                GradientStop { position: 0.22; color: Theme.accent }
                GradientStop { position: 0.45; color: Theme.good }
                GradientStop { position: 1; color: Qt.darker(Theme.good, 1.6) }
            }
        }
    }

    TYXGridMeterLayer {
        count: 10
        content: Rectangle { color: Theme.panel }
    }

    TYXPeakMeterLayer {
        id: peak
        content: Rectangle { color: peak.clipping ? Theme.danger : Theme.text }
    }
}
