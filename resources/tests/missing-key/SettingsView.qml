import QtQuick

// A key the catalogues hold, but for another document.
Item {
    property string misplaced: qsTr("12000000")
}
