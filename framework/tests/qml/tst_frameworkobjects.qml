import QtQuick
import QtTest
import com.korvan.kqframework

TestCase {
    name: "FrameworkObjects"

    KQDevice { id: first; deviceID: "qml" }
    KQDevice { id: second; deviceID: "qml" }
    KQDeviceList { id: list }
    KQSystemEvent { id: events }
    KQDeviceEventID { id: eventIds }

    SignalSpy { id: secondReceived; target: second; signalName: "eventReceived" }
    SignalSpy { id: refreshed; target: events; signalName: "databaseRefreshed" }

    function test_creatableFromQml() {
        verify(first.available)
        compare(first.status, KQDevice.InvalidDeviceStatus)
        compare(KQDevice.Connected, 3)
        compare(KQDeviceEventID.NumberOfIDs, 1)
        compare(list.deviceIDs, [])
        verify(!list.searchingDevice)

        verify(!first.sendEvent(KQDeviceEventID.InvalidID))
        compare(secondReceived.count, 1)
        compare(secondReceived.signalArguments[0][1], { "arg1": "value1", "arg2": "value2" })

        verify(events.sendEvent(2))
        compare(refreshed.count, 2)
        compare(refreshed.signalArguments[0][0], "databaseRefreshedTestDeviceID1")
    }
}
