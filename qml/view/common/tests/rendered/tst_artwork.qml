import QtQuick
import QtTest
import com.korvan.pxui

// Large artwork comes through the artwork provider, which keeps no copy of the pixels beside the
// texture: on screen it must be the picture Qt's own image loading draws.
Item {
    id: root
    width: 960
    height: 540

    Image {
        id: direct
        source: "qrc:/images/back_home.svg"
        sourceSize: Qt.size(192, 108)
    }
    Image {
        id: served
        y: 120
        source: "image://artwork/images/back_home.svg"
        sourceSize: Qt.size(192, 108)
    }
    Image {
        id: widthOnly
        y: 240
        source: "image://artwork/images/back_home.svg"
        sourceSize.width: 96
    }

    TestCase {
        name: "Artwork"
        when: windowShown

        function test_servedPictureIsQtsOwn() {
            tryCompare(direct, "status", Image.Ready, 10000)
            tryCompare(served, "status", Image.Ready, 10000)
            compare(Qt.size(served.implicitWidth, served.implicitHeight), Qt.size(192, 108))
            waitForRendering(served)
            verify(grabImage(served).equals(grabImage(direct)))
        }

        function test_oneSideKeepsTheProportions() {
            tryCompare(widthOnly, "status", Image.Ready, 10000)
            compare(Qt.size(widthOnly.implicitWidth, widthOnly.implicitHeight), Qt.size(96, 54))
        }
    }
}
