import QtQuick
import QtQuick.Dialogs

// Its own document, so that Qt Quick Dialogs is loaded when a folder dialog
// is first needed and not with the window.
FolderDialog {
    id: folderDialog
    objectName: "folderDialog"
    // What the dialog's window is called, and what a screen reader says of it.
    title: qsTr("Choose the destination folder")
}
