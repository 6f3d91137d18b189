import QtQuick
import com.korvan.kqframework
import view.common

// A drop-down over a parameter whose value is the entry's position: it shows what the unit
// holds and writes the parameter whenever the user picks another entry.
GmDropdownList {
    id: root

    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo
    // The entries' texts, in value order.
    property var entries: []

    model: entries.map(text => ({ "name": text }))
    currentIndex: accessor.active ? accessor.currentValue : -1
    enabled: accessor.active

    onActivated: index => {
        if (index !== accessor.currentValue)
            accessor.setValue(index)
    }

    KQParameterAccessor {
        id: accessor
        channelNo: 0
    }
}
