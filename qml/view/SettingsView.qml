import QtQuick
import com.korvan.kqframework
import view.common

// The unit's hardware settings and the application's own.
ContentView {
    id: root


    name: "SETTINGS"

}
