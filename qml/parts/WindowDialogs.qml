import QtQuick

// The window's dialogs, each made the first time it is needed rather than
// with the window: most sessions show few of them, and the file dialogs bring
// all of Qt Quick Dialogs. Each is a document of its own, with its id and
// object name, that fills itself and reads its answer; here they are made,
// opened, and their answers passed on. Reads the window's backend,
// preferences and runStatus.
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
        made(alertLoader).show(title, desc, action)
    }

    // mustAlert has no change signal, so the window's timer polls it here;
    // clearing it first keeps the same alert from being shown by a later tick.
    function showBackEndAlert() {
        if (!backend.mustAlert)
            return
        backend.mustAlert = false
        made(alertLoader).showConversionAlert(backend.alertTitle, backend.alertDesc, runStatus.output !== "")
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

    function browseSource(name) {
        made(openFileLoader).browse(name)
    }

    function browseDestination(name, containerIndex) {
        made(saveFileLoader).browse(name, containerIndex)
    }

    function browseFolder(folder, firstSource) {
        made(folderLoader).browse(folder, firstSource)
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

    Loader {
        id: alertLoader
        objectName: "alertDlgLoader"
        active: false
        source: "../AlertDlg.qml"
    }

    Connections {
        target: alertLoader.item
        function onFolderWanted() {
            Qt.openUrlExternally(backend.folderAddress(backend.dstFileName))
        }
        function onOutputWanted() {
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
        onLoaded: {
            item.backend = backend
            item.preferences = preferences
            item.containers = dialogs.containers
        }
    }

    Connections {
        target: openFileLoader.item
        function onFileChosen(path) {
            dialogs.sourceChosen(path)
        }
        function onFilesChosen(paths) {
            dialogs.sourcesChosen(paths)
        }
    }

    Loader {
        id: saveFileLoader
        objectName: "saveFileDialogLoader"
        active: false
        source: "../SaveFileDlg.qml"
        onLoaded: {
            item.backend = backend
            item.preferences = preferences
            item.containers = dialogs.containers
        }
    }

    Connections {
        target: saveFileLoader.item
        function onFileChosen(path) {
            dialogs.destinationChosen(path)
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
        onLoaded: item.backend = backend
    }

    Connections {
        target: folderLoader.item
        function onFolderChosen(path) {
            dialogs.folderChosen(path)
        }
    }
}
