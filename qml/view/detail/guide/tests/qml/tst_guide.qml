import QtQuick
import QtTest
import com.korvan.kpx
import view.detail.guide

Item {
    id: window
    width: 960
    height: 540

    // The guide as the main window stacks it: something below, the button, the overlay on top.
    Component {
        id: guideComponent
        Item {
            readonly property alias button: button
            readonly property alias overlay: overlay
            property int clicksBelow: 0
            property alias viewIndex: overlay.viewIndex
            property alias productID: overlay.productID

            width: 960
            height: 540

            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBelow++
            }
            GuideButton {
                id: button
                x: 920
                y: 10
            }
            GuideOverlay {
                id: overlay
                button: button
            }
        }
    }

    TestCase {
        name: "Guide"
        when: windowShown

        function content(guide) {
            return findChild(guide.overlay, "content")
        }

        function openGuide(guide) {
            mouseClick(guide.button)
            verify(guide.button.checked)
            tryCompare(content(guide), "opacity", 1)
        }

        // Every shown item of the overlay with the object name, depth first.
        function shown(item, name) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.objectName === name)
                    found.push(child)
                found = found.concat(shown(child, name))
            }
            return found
        }

        function test_buttonLook_data() {
            return [
                { tag: "unchecked", clicks: 0, checked: false, back: "#cccccc", ring: "#444444" },
                { tag: "checked", clicks: 1, checked: true, back: "#6fc23a", ring: "#ffffff" },
                { tag: "unchecked again", clicks: 2, checked: false, back: "#cccccc", ring: "#444444" }
            ]
        }

        // A guide button alone: a click toggles it, and it never takes the view's focus.
        function test_buttonLook(data) {
            const button = createTemporaryObject(guideButton, window, { x: 920, y: 10 })
            for (let i = 0; i < data.clicks; ++i)
                mouseClick(button)
            compare(button.checked, data.checked)
            compare(button.width, 30)
            compare(button.height, 30)
            compare(String(button.background.color), data.back)
            compare(String(button.background.border.color), data.ring)
            compare(String(button.contentItem.color), data.ring)
            compare(button.contentItem.text, "?")
            compare(button.contentItem.font.pixelSize, 23)
            verify(button.contentItem.font.bold)
            verify(!button.activeFocus)
        }

        function test_titleAndLabels_data() {
            const px01 = ProductID.PID_PX01
            const px02 = ProductID.PID_PX02
            const homeMenu = [[1, "13210001"], [2, "13210002"], [3, "13210003"], [4, "13210004"],
                              [5, "13210005"], [6, "13210006"], [7, "13210007"]]
            const micSetting = [[1, "13220001"], [2, "13220002"], [3, "13220003"], [4, "13220004"], [5, "13220005"]]
            return [
                { tag: "home PX01", view: 0, model: px01, context: "HomeGuide", title: "13210000", frames: 2,
                  labels: homeMenu.concat([[2, "13210008"], [3, ""], [1, "13210009"], [4, "13210010"]]) },
                { tag: "home PX02", view: 0, model: px02, context: "HomeGuide", title: "13210000", frames: 0,
                  labels: homeMenu.concat([[2, "13210011"], [3, "13210012"], [1, "13210009"], [8, "13210013"]]) },
                { tag: "mic settings PX01", view: 1, model: px01, context: "MicSettingGuide", title: "13220000",
                  frames: 0, labels: micSetting },
                { tag: "mic settings PX02", view: 1, model: px02, context: "MicSettingGuide", title: "13220000",
                  frames: 0, labels: micSetting },
                { tag: "mic effect PX01", view: 2, model: px01, context: "MicFxGuide", title: "13230000", frames: 0,
                  labels: [[1, "13230001"], [2, "13230002"], [3, "13230003"], [4, "13230004"], [5, "13230005"],
                           [6, "13230006"]] },
                { tag: "mic effect PX02", view: 2, model: px02, context: "MicFxGuide", title: "13230000", frames: 0,
                  labels: [[1, "13230002"], [2, "13230007"], [3, "13230003"], [4, "13230004"], [5, "13230005"],
                           [6, "13230008"], [7, "13230009"], [8, "13230006"]] },
                { tag: "game effect PX01", view: 3, model: px01, context: "GameFxGuide", title: "13240000", frames: 0,
                  labels: [[1, "13240001"], [2, "13240002"], [3, "13240003"], [4, "13240004"]] },
                { tag: "game effect PX02", view: 3, model: px02, context: "GameFxGuide", title: "13240000", frames: 0,
                  labels: [[1, "13240005"], [2, "13240002"], [3, "13240003"], [4, "13240004"]] },
                { tag: "monitor PX01", view: 4, model: px01, context: "HeadPhoneMonitorGuide", title: "13250000",
                  frames: 0, labels: [[1, "13250001"], [2, "13250002"], [3, "13250003"], [4, "13250004"],
                                      [5, "13250005"]] },
                { tag: "monitor PX02", view: 4, model: px02, context: "HeadPhoneMonitorGuide", title: "13250000",
                  frames: 0, labels: [[1, "13250002"], [2, "13250003"], [3, "13250004"], [4, "13250005"]] },
                { tag: "streaming PX01", view: 5, model: px01, context: "StreamOutputMixerGuide", title: "13260000",
                  frames: 0, labels: [[1, "13260001"], [2, "13260002"], [3, "13260003"], [4, "13260004"],
                                      [5, "13260005"]] },
                { tag: "streaming PX02", view: 5, model: px02, context: "StreamOutputMixerGuide", title: "13260000",
                  frames: 0, labels: [[1, "13260006"], [2, "13260001"], [3, "13260002"], [4, "13260003"],
                                      [5, "13260005"]] }
            ]
        }

        // The title is "Operation Guide" + ":" + the view's guide title, in the view's own
        // catalogue context; the notes are the view's and the model's, numbered as listed.
        function test_titleAndLabels(data) {
            const guide = createTemporaryObject(guideComponent, window, { viewIndex: data.view, productID: data.model })
            const title = qsTranslate(data.context, "13200000") + ":" + qsTranslate(data.context, data.title)
            compare(guide.overlay.title, title)
            openGuide(guide)
            compare(findChild(guide.overlay, "titleText").text, title)

            const labels = shown(guide.overlay, "guideLabel")
            compare(labels.map(label => [label.number, label.text]),
                    data.labels.map(([number, key]) => [number, key === "" ? "" : qsTranslate(data.context, key)]))
            for (const label of labels)
                compare(findChild(label, "box").visible, label.text !== "", "note " + label.number)
            compare(shown(guide.overlay, "guideFrame").length, data.frames)

            // Every note can be read whole: its box lies inside the window, clear of the title bar
            // and of every other note's disc and box.
            const bar = findChild(guide.overlay, "titleBar")
            const barRect = bar.mapToItem(guide.overlay, 0, 0, bar.width, bar.height)
            const parts = []
            for (const label of labels) {
                const disc = label.children[0]
                parts.push({ number: label.number, rect: disc.mapToItem(guide.overlay, 0, 0, disc.width, disc.height), box: false })
                const box = findChild(label, "box")
                if (box.visible)
                    parts.push({ number: label.number, rect: box.mapToItem(guide.overlay, 0, 0, box.width, box.height), box: true })
            }
            const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
            for (const part of parts) {
                if (!part.box)
                    continue
                const r = part.rect
                verify(r.x >= 0 && r.y >= 0 && r.x + r.width <= 960 && r.y + r.height <= 540, "note " + part.number + " inside the window")
                verify(!overlaps(r, barRect), "note " + part.number + " clear of the title bar")
                for (const other of parts) {
                    if (other.number !== part.number)
                        verify(!overlaps(r, other.rect), "note " + part.number + " clear of note " + other.number)
                }
            }
        }

        // The settings view has no guide.
        function test_settingsViewHasNoGuide() {
            const guide = createTemporaryObject(guideComponent, window, { viewIndex: 6 })
            compare(guide.overlay.title, "")
            openGuide(guide)
            compare(shown(guide.overlay, "guideLabel").length, 0)
        }

        // The notes follow the view while the guide is open.
        function test_followsTheView() {
            const guide = createTemporaryObject(guideComponent, window, { viewIndex: 0 })
            openGuide(guide)
            compare(shown(guide.overlay, "guideLabel").length, 11)
            guide.viewIndex = 3
            compare(guide.overlay.title, qsTranslate("GameFxGuide", "13200000") + ":" + qsTranslate("GameFxGuide", "13240000"))
            compare(shown(guide.overlay, "guideLabel").length, 4)
        }

        function test_clickAnywhereCloses_data() {
            return [
                { tag: "middle", x: 480, y: 300, button: Qt.LeftButton },
                { tag: "title bar", x: 300, y: 20, button: Qt.LeftButton },
                { tag: "on a note", x: 62, y: 149, button: Qt.LeftButton },
                { tag: "over the guide button", x: 935, y: 25, button: Qt.LeftButton },
                { tag: "bottom right corner", x: 959, y: 539, button: Qt.LeftButton },
                { tag: "right button", x: 480, y: 300, button: Qt.RightButton }
            ]
        }

        // A click anywhere on the guide unchecks the button and reaches nothing below.
        function test_clickAnywhereCloses(data) {
            const guide = createTemporaryObject(guideComponent, window)
            openGuide(guide)
            mouseClick(guide, data.x, data.y, data.button)
            verify(!guide.button.checked)
            tryCompare(content(guide), "visible", false)
            compare(guide.clicksBelow, 0)
            // Closed, it lets clicks through again.
            mouseClick(guide, 480, 300)
            compare(guide.clicksBelow, 1)
        }

        // The main window checks and unchecks the button itself (the first visit, Ctrl+Tab, the
        // wait view): checked opens, unchecked closes.
        function test_followsTheButton() {
            const guide = createTemporaryObject(guideComponent, window)
            verify(!content(guide).visible)
            guide.button.checked = true
            verify(guide.overlay.open)
            tryCompare(content(guide), "opacity", 1)
            guide.button.checked = false
            verify(!guide.overlay.open)
            tryCompare(content(guide), "visible", false)
        }

        // Opening: at full size at once, fading in; it ends fully shown with the title bar where
        // the views have theirs.
        function test_openAnimation() {
            const guide = createTemporaryObject(guideComponent, window)
            const shade = content(guide)
            mouseClick(guide.button)
            compare(shade.size, 1)
            verify(shade.opacity < 1)
            tryCompare(shade, "opacity", 1)
            const corner = findChild(guide.overlay, "titleBar").mapToItem(guide, 0, 0)
            compare(corner.x, 161)
            compare(corner.y, 1)
        }

        // Closing: it first swells a little (in-back), then shrinks into the button's centre
        // while fading, and ends hidden with everything drawn at that centre.
        function test_closeAnimation() {
            const guide = createTemporaryObject(guideComponent, window)
            const shade = content(guide)
            openGuide(guide)
            const watch = createTemporaryObject(sizeWatch, guide, { target: shade, largest: shade.size })
            mouseClick(guide, 480, 300)
            verify(shade.visible)
            tryCompare(shade, "visible", false)
            verify(watch.largest > 1.02, "largest size " + watch.largest)
            compare(shade.size, 0)
            compare(shade.opacity, 0)
            const corner = findChild(guide.overlay, "titleBar").mapToItem(guide, 0, 0)
            compare(corner.x, 935)
            compare(corner.y, 25)
            // Opened again, it is whole again.
            openGuide(guide)
            compare(shade.size, 1)
        }
    }

    Component {
        id: guideButton
        GuideButton {}
    }

    // The largest size the overlay takes while it is watched.
    Component {
        id: sizeWatch
        Connections {
            property real largest: 0
            function onSizeChanged() {
                largest = Math.max(largest, target.size)
            }
        }
    }
}
