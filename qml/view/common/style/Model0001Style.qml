import QtQuick
import com.korvan.kpx

// The PX02 style, for standard and licensed-edition units alike: the PX01 standard style with
// the PX02's identity, logo and home background.
Model0000Style {
    productID: ProductID.PID_PX02
    modelName: "PX02"
    logoFilePath: "qrc:/images/PX02_logo.svg"
    bkgPathArray: [
        "qrc:/images/PX02_back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg",
        "qrc:/images/back.svg", "qrc:/images/back.svg", "qrc:/images/back.svg"
    ]
}
