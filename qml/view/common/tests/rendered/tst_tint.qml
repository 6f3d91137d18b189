import QtQuick
import QtTest
import view.common
import view.common.style

// Icons are white artwork tinted by the controls: the tint must reach the screen (shader
// effects draw only with a real scene graph, hence a real X server).
Item {
    id: root
    width: 960
    height: 540

    GmRoundButton {
        id: button
        x: 100
        y: 100
        offline: true
        source: "qrc:/images/tab_home.svg"
        imageWidth: 32
        imageHeight: 32
    }

    TestCase {
        name: "Tint"
        when: windowShown

        // How many pixels of the item are within a few levels of a colour.
        function pixelsNear(item, colour) {
            const image = grabImage(item)
            let count = 0
            for (let x = 0; x < item.width; ++x) {
                for (let y = 0; y < item.height; ++y) {
                    const p = image.pixel(x, y)
                    if (Math.abs(p.r - colour.r) < 0.03 && Math.abs(p.g - colour.g) < 0.03 && Math.abs(p.b - colour.b) < 0.03)
                        ++count
                }
            }
            return count
        }

        function test_iconTakesTheStateColour() {
            button.onValue = true
            waitForRendering(button)
            verify(pixelsNear(button, Style.current.btnOnTextColor) > 50)
            button.onValue = false
            waitForRendering(button)
            verify(pixelsNear(button, Qt.color("#999999")) > 50)
            verify(pixelsNear(button, Style.current.btnOnTextColor) < 5)
        }
    }
}
