pragma Singleton
import QtQuick
import com.korvan.pxui

// The one source of every colour, artwork path and layout position. `current` is what all
// documents bind to; `backup` keeps the loaded style's values as loaded, for application
// initialisation to restore what the settings changed (label opacity, highlight colour).
QtObject {
    id: style

    readonly property var documents: ({
        "Model0000Style": model0000,
        "Model0001Style": model0001,
        "Model0100Style": model0100
    })
    readonly property Component model0000: Component { Model0000Style {} }
    readonly property Component model0001: Component { Model0001Style {} }
    readonly property Component model0100: Component { Model0100Style {} }

    // The name of the style document in force.
    property string currentName: "Model0000Style"
    property BaseStyle current: model0000.createObject(style)
    property BaseStyle backup: model0000.createObject(style)

    // Replaces both styles by fresh ones of the named document (the PX01 standard style for an
    // unknown name).
    function load(name: string) {
        const document = documents[name] ? name : "Model0000Style"
        const previous = [current, backup]
        current = documents[document].createObject(style)
        backup = documents[document].createObject(style)
        currentName = document
        previous.forEach(old => old.destroy())
    }

    // The home view's logo and version column for a background's menu label.
    function homePlacement(label: string): var {
        return StyleRules.homePlacement(current, label)
    }

    // On every background change and after every style load: a licensed-edition unit first
    // takes the style its background calls for, then the edit screens and views take the
    // chosen set's backgrounds.
    function distribute(chosenBackground: string, modelID: int): var {
        const wanted = StyleRules.styleForBackground(modelID, chosenBackground)
        if (wanted !== "" && wanted !== currentName)
            load(wanted)
        return StyleRules.distribute(current, chosenBackground)
    }
}
