import QtQuick
import QtTest
import QuickToolkit
import "qrc:/QuickToolkit/timeout.js" as Timeout
import "qrc:/QuickToolkit/promisify.js" as Promisify

TestCase {
    id: testCase
    name: "QuickToolkit"

    function test_packedRealArray() {
        const array = NewPackedRealArray.fromArray([1, 2.5, 3, 4, 5])
        compare(array.length, 5)
        compare(array.unpack(), [1, 2.5, 3, 4, 5])
        compare(array.unpack(2, 10), [3, 4, 5])
        compare(array.unpack(5, 6), [])
        compare(array.unpack(3, 3), [])
        compare(array.unpack(-2, 2), [1, 2.5])
        compare(NewPackedRealArray.fromSize(3).unpack(), [0, 0, 0])
        array.pack([7])
        compare(array.unpack(), [7])
    }

    function test_paths() {
        compare(NewPath.fromPath(":/images/a.svg").url, "qrc:/images/a.svg")
        compare(NewPath.fromPath("/data/x.txt").url, "file:///data/x.txt")
        compare(NewPath.fromUrl("qrc:/QuickToolkit/timeout.js").filePath, ":/QuickToolkit/timeout.js")
        verify(NewPath.fromUrl("qrc:/QuickToolkit/timeout.js").isFile)
        const archive = NewPath.fromPath("/tmp/archive.tar.gz")
        compare(archive.name, "archive.tar.gz")
        compare(archive.suffix, "gz")
        compare(archive.suffixes, ["tar", "gz"])
        compare(archive.stem, "archive")
        compare(NewPath.fromPath("/tmp/plain").suffixes, [""])
        compare(archive.parent.filePath, "/tmp")
        compare(NewPath.fromPath("/tmp/a").joinpath(["b", "..", "c"]).filePath, "/tmp/a/c")
        verify(NewPath.fromPath(":/QuickToolkit/timeout.js").readText().indexOf("setTimeout") >= 0)
        compare(NewPath.fromPath(":/QuickToolkit/timeout.js").readText("no-such-encoding"), "")
        compare(NewPath.fromPath("/no/such/file").readText(), "")
    }

    function test_windowPropertiesWithoutTarget() {
        const properties = Qt.createQmlObject("import QuickToolkit; QuickWindowProperties {}", testCase)
        compare(properties.geometry, Qt.rect(0, 0, 0, 0))
        compare(properties.leftFrameMargin, 0)
        compare(properties.frameGeometry, Qt.rect(0, 0, 0, 0))
        properties.destroy()
    }

    function test_timeouts() {
        let fired = []
        const first = Timeout.setTimeout(() => fired.push("first"), 0)
        const second = Timeout.setTimeout(() => fired.push("second"), 0)
        compare(second, first + 1)
        Timeout.clearTimeout(second)
        tryCompare(fired, "length", 1, 10000)
        compare(fired, ["first"])
        Timeout.clearTimeout(first) // already fired: nothing happens
        const thrower = Timeout.setTimeout(() => { throw new Error("swallowed") }, 0)
        verify(thrower > second)
    }

    function test_promisify() {
        verify(Promisify.promisify(f => f(null)) !== undefined)
        let thrown = ""
        try { Promisify.promisify(42) } catch (e) { thrown = e.message }
        compare(thrown, "Argument to promisify must be a function")

        let results = {}
        Promisify.promisify((a, cb) => cb(null, a, "b"))("a").then(v => results.two = v)
        Promisify.promisify(cb => cb(null))().then(v => results.none = v)
        Promisify.promisify(cb => cb(null, 5))().then(v => results.one = v)
        Promisify.promisify(cb => cb("Invoke Error"))().catch(e => results.error = e)
        Timeout.wait(1).then(() => results.waited = true)
        tryVerify(() => results.waited === true, 10000)
        compare(results.two, ["a", "b"])
        compare(results.none, [])
        compare(results.one, 5)
        compare(results.error, "Invoke Error")
    }
}
