import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    Component {
        id: menuComponent
        GmEditModePopup {
            x: 603
            y: 322
        }
    }

    TestCase {
        name: "GmEditModePopup"
        when: windowShown

        function openMenu(selectIndex) {
            const menu = createTemporaryObject(menuComponent, window, { selectIndex: selectIndex })
            verify(menu)
            menu.open()
            tryCompare(menu, "opened", true, 5000)
            return menu
        }

        function test_items() {
            const menu = openMenu(-1)
            compare(menu.count, 5)
            const texts = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                compare(item.width, 226)
                compare(item.height, 40)
                texts.push(item.text)
            }
            compare(texts, ["Copy", "Import", "Export", "Sort", "Delete"])
            // One pixel between items.
            compare(menu.itemAt(1).mapToItem(window, 0, 0).y - menu.itemAt(0).mapToItem(window, 0, 0).y, 41)
        }

        function test_clickChooses_data() {
            return [0, 1, 2, 3, 4].map(index => ({ tag: "item " + index, index: index }))
        }

        function test_clickChooses(data) {
            const menu = openMenu(-1)
            mouseClick(menu.itemAt(data.index))
            compare(menu.selectIndex, data.index)
            tryCompare(menu, "visible", false, 5000)
        }

        function test_keyboardChooses() {
            const menu = openMenu(-1)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(menu.selectIndex, 1)
            tryCompare(menu, "visible", false, 5000)
        }

        function test_dismissKeepsTheChoice_data() {
            return [
                { tag: "escape", escape: true },
                { tag: "click outside", escape: false }
            ]
        }

        function test_dismissKeepsTheChoice(data) {
            const menu = openMenu(2)
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(window, 100, 100)
            tryCompare(menu, "visible", false, 5000)
            compare(menu.selectIndex, 2)
        }

        function test_fades() {
            const menu = openMenu(-1)
            compare(menu.opacity, 1)
            menu.close()
            // Still fading out: closing takes 200 ms.
            verify(menu.visible)
            tryCompare(menu, "visible", false, 5000)
        }
    }
}
