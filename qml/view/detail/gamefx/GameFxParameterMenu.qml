import QtQuick
import com.korvan.kqframework
import view.common

// A drop-down over a slot parameter whose value is the entry's position: it shows what the
// unit holds and writes the parameter when the user picks another entry.
GmDropdownList {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    // The entries' texts, in value order.
    property var entries: []
    readonly property bool bound: accessor.active

    // The user picked another entry.
    signal picked()

    model: entries.map(text => ({ "name": text }))
    currentIndex: accessor.active ? accessor.currentValue : -1

    onActivated: index => {
        if (index === accessor.currentValue)
            return
        accessor.setValue(index)
        root.picked()
    }

    KQParameterAccessor {
        id: accessor
    }
}
