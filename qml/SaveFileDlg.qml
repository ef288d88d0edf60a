import QtQuick
import QtQuick.Dialogs
import OstrevanQml

// Its own document, so that Qt Quick Dialogs is loaded when a file dialog is
// first needed and not with the window.
FileDialog {
    id: saveFileDialog
    objectName: "saveFileDialog"
    fileMode: FileDialog.SaveFile

    // Given by whoever makes the dialog.
    property BackEnd backend
    property Preferences preferences
    // The container list, entry for entry the filters.
    property var containers: []

    signal fileChosen(string path)

    nameFilters: containers.map(ext => "*" + ext)

    // Opens in the folder of the name in the field, else where it was last
    // used, with the filter of the chosen container.
    function browse(name, containerIndex) {
        const folder = backend.folderAddress(name)
        if (String(folder) !== "")
            currentFolder = folder
        else if (String(preferences.saveFolder) !== "")
            currentFolder = preferences.saveFolder
        // The name proposed or typed is the dialog's suggestion.
        if (name !== "")
            selectedFile = backend.fileAddress(name)
        selectedNameFilter.index = containerIndex
        open()
    }

    onAccepted: {
        const path = backend.localPath(selectedFile)
        preferences.saveFolder = backend.folderAddress(path)
        fileChosen(path)
    }
}
