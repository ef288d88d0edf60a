import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion
import OstrevanQml
// The window's own pieces, not types of the module.
import "parts"

ApplicationWindow {
    id: window
    objectName: "window"
    width: 510
    height: 496
    minimumWidth: 510
    maximumWidth: 510
    minimumHeight: 496
    maximumHeight: 496
    visible: true
    // The percent leads the title while converting, so that a taskbar shows
    // it, and a paused list says so there too.
    title: runStatus.percent < 0 ? qsTr("Ostrevan")
           : runStatus.paused ? qsTr("Paused · %1 % · %2").arg(runStatus.percent).arg(qsTr("Ostrevan"))
           : qsTr("%1 % · %2").arg(runStatus.percent).arg(qsTr("Ostrevan"))

    // Set on the first timer tick, once the back-end has been given the version.
    property bool guiReady: false
    // Set once the window holds a list of files rather than one source.
    readonly property bool listMode: batch.model.count > 0
    readonly property bool busy: backend.isConverting || batch.running

    Component.onCompleted: {
        choices.restore()
        listKeeping.offerSaved()
    }

    // The source field is off with a list: the keyboard goes to its rows,
    // and back to the field once the list is gone.
    onListModeChanged: {
        if (listMode)
            listPanel.view.forceActiveFocus()
        else
            fileFields.takeKeyboard()
    }

    onClosing: close => {
        windowSize.keep()
        listKeeping.closeAsked(close)
    }

    function setSource(path) {
        backend.srcFileName = path
        backend.followSource(choices.container)
    }

    function setDestination(path) {
        choices.selectContainer(backend.getFileExtension(path))
        backend.dstFileName = path
    }

    // Return in a text field only ends the edit (the container follows the
    // name); on a focused button it presses that button; elsewhere, and with
    // Ctrl from anywhere, it starts.
    function returnPressed(event) {
        const focused = window.activeFocusItem
        // An open list takes Return for the entry it highlights.
        if (focused && focused.popup && focused.popup.visible) {
            event.accepted = false
            return
        }
        if (focused && !(event.modifiers & Qt.ControlModifier)) {
            if (focused.echoMode !== undefined)
                return
            if (focused.autoRepeat !== undefined) {
                focused.clicked()
                return
            }
        }
        runButtons.startIfAble()
    }

    // Files opened, dropped or named at start: one is the source as ever;
    // more (or a folder) make a list, which takes the source already chosen too.
    function addSources(paths) {
        if (paths.length === 0)
            return
        if (!listMode && paths.length === 1 && !backend.isFolder(paths[0])) {
            setSource(paths[0])
            return
        }
        let all = paths
        if (!listMode && backend.checkSrcFileExists())
            all = [backend.srcFileName].concat(paths)
        batch.model.add(all)
    }

    function doTimer() {
        if (!guiReady) {
            guiReady = true
            txtAppInfo.version = backend.appVersion
        }
        dialogs.showBackEndAlert()
    }

    BackEnd {
        id: backend
        objectName: "backend"
    }

    Preferences {
        id: preferences
        objectName: "preferences"
    }

    ListKeeping {
        id: listKeeping
        objectName: "listKeeping"
        backend: backend
        batch: batch
        dialogs: dialogs
        choices: choices
        listMode: window.listMode
    }

    WindowSize {
        id: windowSize
        window: window
        preferences: preferences
        listMode: window.listMode
    }

    BatchList {
        id: batch
        objectName: "batch"
        onFinished: (converted, failed, failedNames, title, text) => dialogs.showAlert(title, text, "")
    }

    Binding {
        target: batch.model
        property: "container"
        value: choices.container
    }

    Connections {
        target: backend
        function onFilesGiven(paths) {
            window.addSources(paths)
        }
    }

    RunStatus {
        id: runStatus
        objectName: "runStatus"
        // A notification's "Show output".
        onOutputRequested: dialogs.showOutput()
    }

    // Lists and buttons would take Return themselves; this hands it to the
    // window's handler first, whichever control has the keyboard.
    ReturnKeys {
        form: mainrect
    }

    Rectangle {
        id: mainrect
        objectName: "mainrect"
        // White on a light desktop, as the fields are; on a dark one the
        // window's own colour, which the darker fields stand out from.
        color: window.palette.window.hslLightness < 0.5 ? window.palette.window : window.palette.base
        anchors.fill: parent
        Keys.onReturnPressed: event => window.returnPressed(event)
        Keys.onEnterPressed: event => window.returnPressed(event)

        // The destination field has a drop area of its own above this one.
        SourceDrop {
            objectName: "dropSource"
            anchors.fill: parent
            enabled: form.enabled
            backend: backend
            onPathsDropped: paths => window.addSources(paths)
        }

        Column {
            id: formArea
            width: parent.width

            // Nothing of the form can change while a conversion runs.
            Column {
                id: form
                enabled: !window.busy

                StartingPointRow {
                    backend: backend
                    choices: choices
                }
                FileFields {
                    id: fileFields
                    width: windowSize.formSize.width
                    backend: backend
                    rows: batch.model
                    listMode: window.listMode
                    container: choices.container
                    onDestinationGiven: path => window.setDestination(path)
                    onBrowseSourceWanted: name => dialogs.browseSource(name)
                    // The filters follow the container list, entry for entry.
                    onBrowseDestinationWanted: name => dialogs.browseDestination(name, choices.containerIndex)
                    onBrowseFolderWanted: name => dialogs.browseFolder(
                                              name, batch.model.data(batch.model.index(0, 0), BatchModel.SourceRole))
                }
                ChoicesPanel {
                    id: choices
                    objectName: "choices"
                    backend: backend
                    preferences: preferences
                    rows: batch.model
                    listMode: window.listMode
                }
            }

            ProgressStrip {
                id: progressBar
                objectName: "progressBar"
            }

            RunButtons {
                id: runButtons
                objectName: "runButtons"
                width: parent.width
                backend: backend
                batch: batch
                choices: choices
                dialogs: dialogs
                listMode: window.listMode
            }
        }

        ListPanel {
            id: listPanel
            objectName: "listPanel"
            visible: window.listMode
            anchors.top: formArea.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            rows: batch.model
            container: choices.container
            videoCodec: choices.videoCodec
            audioCodec: choices.audioCodec
            quality: choices.quality
            picture: choices.picture
            from: choices.from
            to: choices.to
            sizeLimit: choices.sizeLimit
            onOutputWanted: row => dialogs.showRowOutput(batch.model.outputAt(row), "")
            onFolderWanted: destination => Qt.openUrlExternally(backend.folderAddress(destination))
        }
    }

    footer: AppFooter {
        id: txtAppInfo
        objectName: "txtAppInfo"
    }

    Timer {
        objectName: "timer"
        interval: 500
        running: true
        repeat: true
        onTriggered: window.doTimer()
    }

    WindowDialogs {
        id: dialogs
        objectName: "dialogs"
        containers: choices.containers
        onSourceChosen: path => window.setSource(path)
        onSourcesChosen: paths => window.addSources(paths)
        onDestinationChosen: path => window.setDestination(path)
        onFolderChosen: path => batch.model.folder = path
        onQuitChosen: {
            listKeeping.quitAgreed = true
            window.close()
        }
        onLossChosen: {
            listKeeping.lossAgreed = true
            window.close()
        }
        onGoOnChosen: batch.restoreSaved()
        onDiscardChosen: batch.discardSaved()
    }
}
