import QtQuick 2.12
import Dorvane 1.0
import tyxQuick 1.0

// A control on a host property that is on. It shows orange only once Dorvane has handed it the property's state.
TYXToggleButton {
    width: 200; height: 200
    prop: QObjProperty { TwoStateTranslator { state: true } }

    TYXButtonLayer {
        content: Component {
            Rectangle {
                property color upColor: "gray"
                property color downColor: "orange"
                property color downHoverColor: "orange"
                property color inactiveColor: "black"
            }
        }
    }
}
