import QtQuick
import QtQuick.Dialogs

// Its own document, so that Qt Quick Dialogs is loaded when a file dialog is
// first needed and not with the window.
FileDialog {
    id: openFileDialog
    objectName: "openFileDialog"
    fileMode: FileDialog.OpenFiles
}
