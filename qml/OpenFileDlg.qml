import QtQuick
import QtQuick.Dialogs
import OstrevanQml

// Its own document, so that Qt Quick Dialogs is loaded when a file dialog is
// first needed and not with the window.
FileDialog {
    id: openFileDialog
    objectName: "openFileDialog"
    fileMode: FileDialog.OpenFiles

    // Given by whoever makes the dialog.
    property BackEnd backend
    property Preferences preferences
    // The container list, which the media files' filter names.
    property var containers: []

    signal fileChosen(string path)
    // More than one file picked.
    signal filesChosen(var paths)

    nameFilters: [qsTr("Media Files (%1)").arg(containers.map(ext => "*" + ext + " ").join("")),
                  qsTr("All Files (*.*)")]

    // Opens in the folder of the name in the field, else where it was last used.
    function browse(name) {
        const folder = backend.folderAddress(name)
        if (String(folder) !== "")
            currentFolder = folder
        else if (String(preferences.openFolder) !== "")
            currentFolder = preferences.openFolder
        open()
    }

    onAccepted: {
        const paths = selectedFiles.map(url => backend.localPath(url))
        if (paths.length === 0)
            return
        preferences.openFolder = backend.folderAddress(paths[0])
        if (paths.length === 1)
            fileChosen(paths[0])
        else
            filesChosen(paths)
    }
}
