import QtQml

// One time-out of timeout.js.
Timer {
    running: false
    repeat: false
}
