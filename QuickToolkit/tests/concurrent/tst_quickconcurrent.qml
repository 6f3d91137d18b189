import QtQuick
import QtTest
import QuickToolkit
import QuickToolkitTests

TestCase {
    id: testCase
    name: "QuickConcurrent"

    property bool doomedGone: false

    ConcurrentProbe { id: probe }

    Component {
        id: doomedProbe
        ConcurrentProbe { Component.onDestruction: testCase.doomedGone = true }
    }

    // Starts a call and returns the arguments its callback received, once it has.
    function runAndWait(member, args) {
        let received = null
        QuickConcurrent.run(probe, member, args, (...values) => received = values)
        tryVerify(() => received !== null, 20000, member)
        return received
    }

    function test_results_data() {
        return [
            { tag: "list of reals", member: "scaled(const QList<double>&, double)",
              args: [[1, 2.5], 2], result: [2, 5] },
            { tag: "uint", member: "twice(uint)", args: [21], result: 42 },
            { tag: "int", member: "sum(int,int)", args: [2, -5], result: -3 },
            { tag: "bool, on a worker", member: "onWorkerThread()", args: [], result: true },
            { tag: "ushort", member: "narrow(int)", args: [65537], result: 1 },
            { tag: "string", member: "join(const QStringList &, const QString &)",
              args: [["a", "b"], "+"], result: "a+b" },
            { tag: "64-bit integer", member: "big()", args: [], result: 1099511627776 },
            { tag: "extra arguments ignored", member: "sum(int, int)", args: [1, 2, 3], result: 3 },
        ]
    }

    function test_results(data) {
        const received = runAndWait(data.member, data.args)
        compare(received.length, 2)
        compare(received[0], null)
        compare(received[1], data.result)
    }

    function test_objects() {
        let received = runAndWait("self()", [])
        compare(received[0], null)
        verify(received[1] === probe)
        received = runAndWait("selfTwice()", [])
        compare(received[1].length, 2)
        verify(received[1][1] === probe)
    }

    function test_invokeErrors_data() {
        return [
            { tag: "unknown method", member: "missing(int)", args: [1] },
            { tag: "too few arguments", member: "sum(int,int)", args: [1] },
            { tag: "returns nothing", member: "nothing()", args: [] },
            { tag: "returns a script value", member: "script()", args: [] },
            { tag: "returns another type", member: "real()", args: [] },
        ]
    }

    // Calls that cannot be made are reported before run returns.
    function test_invokeErrors(data) {
        let received = null
        QuickConcurrent.run(probe, data.member, data.args, (...values) => received = values)
        compare(received, ["Invoke Error"])
    }

    // A call that starts but cannot invoke the method is reported as an error too, later.
    function test_notInvoked_data() {
        return [
            { tag: "argument that does not convert", member: "named(QObject*)", args: ["text"] },
            { tag: "more than six parameters", member: "seven(int,int,int,int,int,int,int)",
              args: [1, 2, 3, 4, 5, 6, 7] },
        ]
    }

    function test_notInvoked(data) {
        compare(runAndWait(data.member, data.args), ["Invoke Error"])
    }

    function test_withoutObject() {
        let received = null
        QuickConcurrent.run(null, "sum(int,int)", [1, 2], (...values) => received = values)
        compare(received, ["Invoke Error"])
    }

    // The callback goes with the object: destroyed while its method runs, it is never called.
    function test_objectDestroyedFirst() {
        const doomed = doomedProbe.createObject(testCase)
        let called = false
        QuickConcurrent.run(doomed, "gate()", [], () => called = true)
        try {
            tryVerify(() => probe.gateEntered(), 20000)
            doomed.destroy()
            tryVerify(() => doomedGone, 20000)
        } finally {
            probe.openGate()
        }
        // A later call on the same pool completes after the gated one has returned.
        compare(runAndWait("sum(int,int)", [1, 2]), [null, 3])
        wait(0)
        verify(!called)
    }
}
