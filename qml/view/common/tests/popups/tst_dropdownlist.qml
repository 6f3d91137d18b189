import QtQuick
import QtTest
import view.common

Item {
    id: window
    width: 960
    height: 540

    ListModel {
        id: levels
        ListElement { name: "LOW"; color: "#ff0000" }
        ListElement { name: "MIDDLE"; color: "#00ff00" }
        ListElement { name: "HIGH"; color: "#0000ff" }
    }

    Component {
        id: listComponent
        GmDropdownList {
            x: 218
            y: 200
            model: levels
        }
    }

    SignalSpy {
        id: activatedSpy
        signalName: "activated"
    }

    TestCase {
        name: "GmDropdownList"
        when: windowShown

        function makeList(properties) {
            const list = createTemporaryObject(listComponent, window, properties || {})
            verify(list)
            activatedSpy.clear()
            activatedSpy.target = list
            return list
        }

        function openList(list) {
            mouseClick(list)
            tryCompare(list.popup, "opened", true, 5000)
        }

        function test_startsAtFirstEntry() {
            const list = makeList()
            compare(list.width, 132)
            compare(list.height, 30)
            compare(list.currentIndex, 0)
            compare(list.displayText, "LOW")
        }

        function test_mouseChooses_data() {
            return [
                { tag: "last", index: 2, name: "HIGH" },
                { tag: "middle", index: 1, name: "MIDDLE" }
            ]
        }

        function test_mouseChooses(data) {
            const list = makeList()
            openList(list)
            const entry = list.popup.contentItem.itemAtIndex(data.index)
            verify(entry)
            mouseClick(entry)
            compare(list.currentIndex, data.index)
            compare(list.displayText, data.name)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], data.index)
            tryCompare(list.popup, "visible", false, 5000)
        }

        function test_outOfRangeShowsNothing_data() {
            return [
                { tag: "past the end", index: 3 },
                { tag: "none", index: -1 }
            ]
        }

        function test_outOfRangeShowsNothing(data) {
            const list = makeList()
            list.currentIndex = data.index
            compare(list.displayText, "")
            list.currentIndex = 1
            compare(list.displayText, "MIDDLE")
        }

        function test_keyboardSteps() {
            const list = makeList()
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 2)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 2)
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 1)
            compare(activatedSpy.count, 3)
        }

        function test_keyboardOpensAndChooses() {
            const list = makeList()
            list.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(list.popup, "opened", true, 5000)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(list.currentIndex, 1)
            tryCompare(list.popup, "visible", false, 5000)
        }

        function test_wheelSteps() {
            const list = makeList()
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            compare(list.currentIndex, 1)
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            compare(list.currentIndex, 0)
        }

        function test_listPosition_data() {
            return [
                { tag: "below the box", relocationSize: 0, top: 30 },
                { tag: "moved up", relocationSize: -90, top: -90 }
            ]
        }

        function test_listPosition(data) {
            const list = makeList({ relocationSize: data.relocationSize })
            openList(list)
            compare(list.popup.contentItem.mapToItem(list, 0, 0).y, data.top)
        }

        function test_fadesOut() {
            const list = makeList()
            openList(list)
            list.popup.close()
            verify(list.popup.visible)
            tryCompare(list.popup, "visible", false, 5000)
        }

        function test_disabledIgnoresTheMouse() {
            const list = makeList({ enabled: false })
            mouseClick(list)
            verify(!list.popup.visible)
        }
    }
}
