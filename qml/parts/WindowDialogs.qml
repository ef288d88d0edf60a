import QtQuick

// The window's dialogs, each made the first time it is needed rather than
// with the window: most sessions show few of them, and the file dialogs bring
// all of Qt Quick Dialogs. Each is a document of its own, with its id and
// object name. Reads the window's backend, preferences and runStatus.
Item {
    id: dialogs

    // The container list, entry for entry the save dialog's filters.
    property var containers: []

    signal sourceChosen(string path)
    // More than one file picked in the open dialog.
    signal sourcesChosen(var paths)
    signal destinationChosen(string path)
    // A list's destination folder picked.
    signal folderChosen(string path)
    // Closing the window with files of the list not converted: quit anyway.
    signal quitChosen()
    // Closing although the files not converted could not be kept: close anyway.
    signal lossChosen()
    // What to do with the files the last session left.
    signal goOnChosen()
    signal discardChosen()

    // Makes the dialog of a loader and returns it.
    function made(loader) {
        loader.active = true
        return loader.item
    }

    function showAlert(title, desc, action) {
        const alertDlg = made(alertLoader)
        alertDlg.setTitle(title)
        alertDlg.setDesc(desc)
        alertDlg.setLink("")
        alertDlg.setAction(action)
        alertDlg.open()
    }

    // mustAlert has no change signal, so the window's timer polls it here;
    // clearing it first keeps the same alert from being shown by a later tick.
    function showBackEndAlert() {
        if (!backend.mustAlert)
            return
        backend.mustAlert = false
        // What the user may want next: the new file, or why there is none.
        let action = ""
        if (backend.alertTitle === "Conversion done")
            action = QT_TRANSLATE_NOOP("AlertDlg", "Show in folder")
        else if (backend.alertTitle === "Conversion failed" && runStatus.output !== "")
            action = QT_TRANSLATE_NOOP("AlertDlg", "Show the tool's output")
        // Our own words are kept untranslated by the back-end, so that the
        // checks above read them; the tool's lines have no translation.
        showAlert(qsTranslate("ConversionController", backend.alertTitle),
                  backend.alertDesc.split("\n").map(line => qsTranslate("ConversionController", line)).join("\n"),
                  action)
    }

    // The last run's output, opened at the line that says why.
    function showOutput() {
        made(outputLoader).showOutput(runStatus.output, runStatus.cause)
    }

    // A list row's output.
    function showRowOutput(output, cause) {
        made(outputLoader).showOutput(output, cause)
    }

    // Accepting it starts the conversion.
    function askOverwrite() {
        made(promptLoader).open()
    }

    // Each file dialog opens in the folder of the name in its field, else
    // where it was last used.
    function browseSource(name) {
        const openFileDialog = made(openFileLoader)
        const folder = backend.folderAddress(name)
        if (String(folder) !== "")
            openFileDialog.currentFolder = folder
        else if (String(preferences.openFolder) !== "")
            openFileDialog.currentFolder = preferences.openFolder
        openFileDialog.open()
    }

    function browseDestination(name, containerIndex) {
        const saveFileDialog = made(saveFileLoader)
        const folder = backend.folderAddress(name)
        if (String(folder) !== "")
            saveFileDialog.currentFolder = folder
        else if (String(preferences.saveFolder) !== "")
            saveFileDialog.currentFolder = preferences.saveFolder
        // The name proposed or typed is the dialog's suggestion.
        if (name !== "")
            saveFileDialog.selectedFile = backend.fileAddress(name)
        saveFileDialog.selectedNameFilter.index = containerIndex
        saveFileDialog.open()
    }

    // Asks before the window closes on files not yet converted.
    function askQuit(count) {
        const quitDlg = made(quitLoader)
        quitDlg.setTitle(qsTr("Files not converted"))
        quitDlg.setDesc(qsTr("%n file(s) not converted yet will be offered at the next start.", "",
                             count))
        quitDlg.open()
    }

    // Says why the list could not be kept, and asks before the window closes.
    function askCloseUnsaved(failure) {
        const unsavedDlg = made(unsavedLoader)
        unsavedDlg.setTitle(qsTr("List not saved"))
        unsavedDlg.setDesc(qsTr("The files not converted could not be saved for the next start:\n%1\n\nClose anyway and lose them?").arg(failure))
        unsavedDlg.open()
    }

    // Offers the files the last session left; Escape leaves the question open.
    function offerSaved(count) {
        const offerDlg = made(offerLoader)
        offerDlg.setTitle(qsTr("Unfinished list"))
        offerDlg.setDesc(qsTr("The last session left %n file(s) not converted.", "", count))
        offerDlg.open()
    }

    // Opens in the folder of the field, else beside the list's first source.
    function browseFolder(folder, firstSource) {
        const folderDialog = made(folderLoader)
        let address = backend.isFolder(folder) ? backend.fileAddress(folder) : ""
        if (String(address) === "")
            address = backend.folderAddress(folder !== "" ? folder : firstSource)
        if (String(address) !== "")
            folderDialog.currentFolder = address
        folderDialog.open()
    }

    Loader {
        id: alertLoader
        objectName: "alertDlgLoader"
        active: false
        source: "../AlertDlg.qml"
    }

    Connections {
        target: alertLoader.item
        function onActionTriggered() {
            if (alertLoader.item.action === "Show in folder")
                Qt.openUrlExternally(backend.folderAddress(backend.dstFileName))
            else
                dialogs.showOutput()
        }
    }

    Loader {
        id: promptLoader
        objectName: "promptDlgLoader"
        active: false
        source: "../PromptDlg.qml"
    }

    Connections {
        target: promptLoader.item
        function onAccepted() {
            backend.onBtnStart()
        }
    }

    Loader {
        id: outputLoader
        objectName: "outputDlgLoader"
        active: false
        source: "../OutputDlg.qml"
        onLoaded: item.transientParent = dialogs.Window.window
    }

    Loader {
        id: openFileLoader
        objectName: "openFileDialogLoader"
        active: false
        source: "../OpenFileDlg.qml"
        onLoaded: item.nameFilters = [qsTr("Media Files (%1)").arg(
            dialogs.containers.map(ext => "*" + ext + " ").join("")), qsTr("All Files (*.*)")]
    }

    Connections {
        target: openFileLoader.item
        function onAccepted() {
            const paths = openFileLoader.item.selectedFiles.map(url => backend.localPath(url))
            if (paths.length === 0)
                return
            preferences.openFolder = backend.folderAddress(paths[0])
            if (paths.length === 1)
                dialogs.sourceChosen(paths[0])
            else
                dialogs.sourcesChosen(paths)
        }
    }

    Loader {
        id: saveFileLoader
        objectName: "saveFileDialogLoader"
        active: false
        source: "../SaveFileDlg.qml"
        // The filters follow the container list, entry for entry.
        onLoaded: item.nameFilters = dialogs.containers.map(ext => "*" + ext)
    }

    Connections {
        target: saveFileLoader.item
        function onAccepted() {
            const address = String(saveFileLoader.item.selectedFile)
            console.log(address)
            const path = backend.localPath(saveFileLoader.item.selectedFile)
            preferences.saveFolder = backend.folderAddress(path)
            dialogs.destinationChosen(path)
            console.log(address)
        }
    }

    Loader {
        id: quitLoader
        objectName: "quitDlgLoader"
        active: false
        source: "../ChoiceDlg.qml"
        onLoaded: {
            item.objectName = "quitDlg"
            item.acceptText = qsTr("Quit")
            item.otherText = qsTr("Cancel")
        }
    }

    Connections {
        target: quitLoader.item
        function onAccepted() {
            dialogs.quitChosen()
        }
    }

    Loader {
        id: unsavedLoader
        objectName: "unsavedDlgLoader"
        active: false
        source: "../ChoiceDlg.qml"
        onLoaded: {
            item.objectName = "unsavedDlg"
            item.acceptText = qsTr("Close anyway")
            item.otherText = qsTr("Cancel")
        }
    }

    Connections {
        target: unsavedLoader.item
        function onAccepted() {
            dialogs.lossChosen()
        }
    }

    Loader {
        id: offerLoader
        objectName: "offerDlgLoader"
        active: false
        source: "../ChoiceDlg.qml"
        onLoaded: {
            item.objectName = "offerDlg"
            item.acceptText = qsTr("Go on")
            item.otherText = qsTr("Discard")
            item.otherIsAnswer = true
        }
    }

    Connections {
        target: offerLoader.item
        function onAccepted() {
            dialogs.goOnChosen()
        }
        function onOtherChosen() {
            dialogs.discardChosen()
        }
    }

    Loader {
        id: folderLoader
        objectName: "folderDialogLoader"
        active: false
        source: "../FolderDlg.qml"
    }

    Connections {
        target: folderLoader.item
        function onAccepted() {
            const path = backend.localPath(folderLoader.item.selectedFolder)
            if (path !== "")
                dialogs.folderChosen(path)
        }
    }
}
