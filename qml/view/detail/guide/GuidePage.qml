import QtQuick
import com.korvan.kpx

// What the guide of every view is: its title and, over the whole window, its notes for the
// model shown.
Item {
    property int productID: ProductID.PID_PX01
    readonly property bool px02: productID === ProductID.PID_PX02
    // "Operation Guide:" and the view's own guide title.
    property string title

    width: 960
    height: 540
}
