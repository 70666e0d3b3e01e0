import QtQuick 2.12
import Dorvane 1.0
import "../private/Values.js" as Values

// A slide switch with one section for each entry of a list property.
//
//     TYXSwitch {
//         width: 120; height: 32
//         prop: inputType
//         TYXSwitchHandleLayer { content: cap }
//     }
MouseArea {
    property QObjProperty prop
    // The gap between the handle and the switch's ends.
    property real handleOffset: 2
    // Puts the first entry on the right.
    property bool inverse: false
    // False writes the property only on release.
    property bool updateImmediately: true

    property int sections: Values.translated(prop, "numEntries", 1)
    // The host's entry, and the one under the handle; they differ during a drag without `updateImmediately`.
    property int index: Values.translated(prop, "index", 0)
    property int currentSection: index

    // Private: set while a change of `currentSection` must not be written to the host.
    property bool recursiveGuard: false

    // Until the first write, a section equal to `index` comes from the binding. After it, `index` may lag behind.
    property bool _hasWritten: false

    function getSection(mouseX) {
        const section = width > 0 ? Values.clamp(Math.trunc(mouseX / width * sections), 0, sections - 1) : 0
        return inverse ? sections - (section + 1) : section
    }

    function _show(section) {
        recursiveGuard = true
        currentSection = section
        recursiveGuard = false
    }

    enabled: sections > 1

    onIndexChanged: _show(index)
    onCurrentSectionChanged: {
        if (recursiveGuard || !updateImmediately || (currentSection === index && !_hasWritten))
            return
        _hasWritten = true
        Values.write(prop, "index", currentSection)
    }

    onPressed: forceActiveFocus()
    onPositionChanged: if (pressed) currentSection = getSection(mouseX)
    onClicked: currentSection = getSection(mouseX)
    onReleased: {
        if (updateImmediately || !Values.translator(prop))
            return
        _show(getSection(mouseX))
        Values.write(prop, "index", currentSection)
    }
    // A switch destroyed with an item above it loses the grab only after its QML is torn down: none of its names
    // can be looked up then, and there is nothing left to show.
    onCanceled: if (typeof _show === "function") _show(index)
}
