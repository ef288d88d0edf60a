import QtQuick
import QtQuick.Dialogs
import OstrevanQml

// Its own document, so that Qt Quick Dialogs is loaded when a folder dialog
// is first needed and not with the window.
FolderDialog {
    id: folderDialog
    objectName: "folderDialog"
    // What the dialog's window is called, and what a screen reader says of it.
    title: qsTr("Choose the destination folder")

    // Given by whoever makes the dialog.
    property BackEnd backend

    signal folderChosen(string path)

    // Opens in the folder of the field, else beside the list's first source.
    function browse(folder, firstSource) {
        let address = backend.isFolder(folder) ? backend.fileAddress(folder) : ""
        if (String(address) === "")
            address = backend.folderAddress(folder !== "" ? folder : firstSource)
        if (String(address) !== "")
            currentFolder = address
        open()
    }

    onAccepted: {
        const path = backend.localPath(selectedFolder)
        if (path !== "")
            folderChosen(path)
    }
}
