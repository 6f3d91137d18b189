import QtQuick
import com.korvan.kqframework
import PXApplication
import view.common.style

// A text in one of the interface's text styles. Given a parameter (paramID and channelNo), it
// shows the parameter's display text and follows it.
Text {
    id: root

    enum Type {
        Regular10p, Regular12p, Regular14p, Regular18p, Regular21p,
        Bold10p, Bold12p, Bold14p, Bold18p, Bold20p, Bold24p
    }

    // The text style (a GmText.Type member).
    property int state: GmText.Regular12p
    property alias paramID: accessor.paramID
    property alias channelNo: accessor.channelNo

    // Point sizes and weights of the styles, in the order of GmText.Type.
    readonly property var pointSizes: [10, 12, 14, 18, 21, 10, 12, 14, 18, 20, 24]

    color: "white"
    elide: Text.ElideMiddle
    verticalAlignment: Text.AlignVCenter
    font.family: PXApplication.currentLanguage === "zh_CN" ? "Noto Sans SC" : "Noto Sans CJK JP"
    font.pointSize: KQScreen.optimizePointSize(pointSizes[state] ?? 12, 72)
    font.bold: state >= GmText.Bold10p

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    KQParameterAccessor {
        id: accessor
    }

    // Bound to a parameter, the text is its display text.
    Binding {
        target: root
        property: "text"
        when: accessor.active
        value: accessor.currentText
    }
}
