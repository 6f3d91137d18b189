import QtQuick
import view

// Made at the first stage after the first frame. Importing the views' module loads its plug-in
// and libraries, whose resources hold the views' documents that the window names by URL; the main
// document does not import it, so that the first frame does not wait for them.
Item {
}
