.pragma library
.import QtQml as QtQml

// Time-outs for scripts, shared by every document that imports this library.

var lastId = 0
var timers = {}
var timerComponent = Qt.createComponent("private/TimeoutTimer.qml")

function setTimeout(callback, timeout) {
    var id = ++lastId
    var timer = timerComponent.createObject(null, { interval: timeout })
    timer.triggered.connect(function () {
        try {
            callback()
        } catch (error) {
            console.warn(error)
        }
        timer.destroy()
        delete timers[id]
    })
    timer.start()
    timers[id] = timer
    return id
}

function clearTimeout(timerId) {
    var timer = timers[timerId]
    if (timer === undefined)
        return
    timer.stop()
    timer.destroy()
    delete timers[timerId]
}

function wait(ms) {
    return new Promise(function (resolve) { setTimeout(resolve, ms) })
}
