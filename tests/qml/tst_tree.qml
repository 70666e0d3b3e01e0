import QtQuick 2.12
import TestSupport 1.0
import tyxQuick 1.0

TYXMainWindow {
    id: root
    width: 300; height: 200

    Rectangle { id: picture; width: 40; height: 40 }

    ControlTest {
        function files() {
            return Support.qmlFiles(":/Libs/tyxQuick").map(path => {
                const [, folder, type] = path.match(/^:(.*)\/(\w+)\.qml$/)
                return { tag: type, folder: "qrc://" + folder }
            })
        }

        function instance(file, settings, parent) {
            return make(`import "${file.folder}" as Folder; Folder.${file.tag} { ${settings} }`, parent)
        }

        function test_everyFileLoadsAndDrawsWithNothingSet_data() {
            return files()
        }

        function test_everyFileLoadsAndDrawsWithNothingSet(file) {
            const owners = [
                [/Button.*Layer$|TextLayer$/, "TYXButton"], [/Knob.*Layer$/, "TYXKnob"],
                [/Slider.*Layer$/, "TYXSlider"], [/Switch.*Layer$/, "TYXSwitch"], [/Meter.*Layer$/, "TYXMeter"],
                [/ScrollBar.*Layer$/, "TYXScrollBar"], [/Menu(Base)?$/, "TYXComboBox"], [/./, "Item"]
            ]
            const owner = make(owners.find(entry => entry[0].test(file.tag))[1] + " { width: 40; height: 40 }")
            const object = effect(file, owner)
            grabImage(root)
            for (const name of ["x", "y", "width", "height", "opacity", "value"])
                verify(!Number.isNaN(object[name]), name)
            finish(file, object)
        }

        // These three of Qt's own effects complain without a source, and again if their source goes first.
        function needsSource(file) {
            return /^(HueSaturation|MaskedBlur|RecursiveBlur)$/.test(file.tag)
        }

        function effect(file, parent) {
            return instance(file, needsSource(file) ? "source: picture" : "", parent)
        }

        function finish(file, object) {
            if (needsSource(file))
                destroyNow(object)
        }

        function test_theModuleExportsEveryControlAndTheMask() {
            const exported = files().filter(file => /^TYX|^OpacityMask$/.test(file.tag))
            compare(exported.length, 62)
            for (const file of exported) {
                const probe = make("QtObject { property " + file.tag + " typed }")
                // Assigning throws unless the name stands for this very file.
                probe.typed = instance(file, "", make("Item {}"))
                verify(probe.typed, file.tag)
            }
        }

        function test_allEffectsAreThere() {
            compare(files().filter(file => /Effects/.test(file.folder)).length, 33)
        }

        // Only the four with additions are written here; the others are Qt's own, taken from the installed module.
        function test_unchangedEffectsDeriveFromTheInstalledOnes() {
            const own = /^(OpacityMask|Desaturate|FastBlur|SourceProxy)$/
            const effects = files().filter(file => /Effects/.test(file.folder) && !own.test(file.tag))
            compare(effects.length, 29)
            for (const file of effects) {
                const module = /private$/.test(file.folder) ? "QtGraphicalEffects.private" : "QtGraphicalEffects"
                const probe = make(`import ${module} 1.0 as Installed; QtObject { property Installed.${file.tag} typed }`)
                probe.typed = effect(file, make("Item {}"))
                verify(probe.typed, file.tag)
                finish(file, probe.typed)
            }
        }
    }
}
