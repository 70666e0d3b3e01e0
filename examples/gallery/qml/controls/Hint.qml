import QtQuick 2.12
import tyxQuick 1.0

// A TYXTooltip that offers itself to the gallery's help box when the pointer comes to its control.
TYXTooltip {
    id: hint

    readonly property bool pointedAt: !!parent && parent.containsMouse

    onPointedAtChanged: if (pointedAt) root.tooltip = hint
}
