import QtQuick

// Asks for one key the catalogues hold for this document and one they do not.
Item {
    property string known: qsTr("35200000")
    property string unknown: qsTr("99999999")
    property string caption: qsTr("Not a key")
}
