import QtQuick
import com.korvan.kqframework
import PXApplication

// A one-line text input in one of the interface's text styles (those of GmText but
// Regular18p; members keep GmText's numbering).
TextInput {
    id: root

    enum Type {
        Regular10p = 0, Regular12p = 1, Regular14p = 2, Regular21p = 4,
        Bold10p = 5, Bold12p = 6, Bold14p = 7, Bold18p = 8, Bold20p = 9, Bold24p = 10
    }

    property int state: GmTextInput.Regular12p

    readonly property var pointSizes: [10, 12, 14, 18, 21, 10, 12, 14, 18, 20, 24]

    color: "white"
    selectionColor: "#4d4d4d"
    selectedTextColor: "white"
    clip: true
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    font.family: PXApplication.currentLanguage === "zh_CN" ? "Noto Sans SC" : "Noto Sans CJK JP"
    font.pointSize: KQScreen.optimizePointSize(pointSizes[state] ?? 12, 72)
    font.bold: state >= GmTextInput.Bold10p

    Accessible.role: Accessible.EditableText
    Accessible.name: text
}
