import QtQuick

// A push button that also tells whether the modifier chord (Ctrl+Shift; Meta+Shift on macOS,
// where Qt reports the Control key as Meta) was held, for actions with a special variant.
// `released` is inverted on every completed press; read `modifierPressed` when it changes.
GmPushButton {
    id: root

    property bool modifierPressed: false
    property bool released: false

    readonly property int chordModifiers: (Qt.platform.os === "osx" ? Qt.MetaModifier : Qt.ControlModifier)
                                          | Qt.ShiftModifier

    function chordHeld(modifiers: int): bool {
        return (modifiers & root.chordModifiers) === root.chordModifiers
    }

    // A modifier key's own event reports its modifier inconsistently across platforms: count it
    // in on press and out on release.
    function modifierOfKey(key: int): int {
        switch (key) {
        case Qt.Key_Control: return Qt.ControlModifier
        case Qt.Key_Shift: return Qt.ShiftModifier
        case Qt.Key_Meta: return Qt.MetaModifier
        }
        return Qt.NoModifier
    }

    implicitWidth: 88
    implicitHeight: 46

    onClicked: released = !released
    onPressed: modifierPressed = chord.active
    onActiveFocusChanged: {
        if (!activeFocus)
            modifierPressed = false
    }

    Keys.onPressed: (event) => {
        root.modifierPressed = root.chordHeld(event.modifiers | root.modifierOfKey(event.key))
    }
    Keys.onReleased: (event) => {
        root.modifierPressed = root.chordHeld(event.modifiers & ~root.modifierOfKey(event.key))
    }

    // Sees the modifiers of a mouse press before the button reports the press.
    PointHandler {
        id: chord
        acceptedModifiers: root.chordModifiers
    }
}
