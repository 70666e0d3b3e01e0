import QtQuick 2.12
import QtTest 1.2
import tyxQuick 1.0

// The properties of a TYXSvgNode that serves no element.
TestCase {
    name: "SvgValues"

    Component { id: nodeComponent; TYXSvgNode {} }
    SignalSpy { id: spy }

    function test_storesAndNotifiesOfEveryWrite_data() {
        function row(group, name, initial, value) {
            var signalName = !group ? name + "Changed" : group === "stroke" ? "strokeChanged" : "gradientChanged"
            return { tag: group + "." + name, group: group, name: name, signalName: signalName,
                     initial: initial, value: value }
        }
        return [
            row("", "nodeId", "", "needle"),
            row("", "fillColor", "#00000000", "#ff0000"),
            row("", "strokeColor", "#00000000", "#0000ff"),
            row("stroke", "width", 1, 2.5),
            row("stroke", "capStyle", Qt.SquareCap, Qt.RoundCap),
            row("stroke", "joinStyle", Qt.BevelJoin, Qt.RoundJoin),
            row("stroke", "miterLimit", 2, 7),
            row("stroke", "dashOffset", 0, 3),
            row("stroke", "dashPattern", [], [3, 1]),
            row("fillGradient", "start", Qt.point(0, 0), Qt.point(1, 2)),
            row("fillGradient", "end", Qt.point(0, 0), Qt.point(3, 4)),
            row("strokeGradient", "center", Qt.point(0, 0), Qt.point(5, 6)),
            row("strokeGradient", "radius", 0, 0.5),
            row("strokeGradient", "type", TYXGradient.Linear, TYXGradient.Radial)
        ]
    }

    function test_storesAndNotifiesOfEveryWrite(data) {
        var node = createTemporaryObject(nodeComponent)
        var object = data.group ? node[data.group] : node
        spy.target = null
        spy.signalName = data.signalName
        spy.target = object
        spy.clear()

        compare(String(object[data.name]), String(data.initial))
        object[data.name] = data.value
        object[data.name] = data.value
        compare(String(object[data.name]), String(data.value))
        compare(spy.count, 2)
        spy.target = null
    }
}
