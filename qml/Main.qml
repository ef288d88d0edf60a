import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion
import OstrevanQml

ApplicationWindow {
    id: window
    objectName: "window"
    width: 510
    height: 320
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    visible: true
    // The percent leads the title while converting, so that a taskbar shows it.
    title: runStatus.percent >= 0 ? runStatus.percent + " % · " + qsTr("Ostrevan") : qsTr("Ostrevan")

    // Set on the first timer tick, once the back-end has been given the version.
    property bool guiReady: false
    // The remembered choices are put back before any change is stored again.
    property bool choicesRestored: false
    // The destination this window proposed; while the field still holds it,
    // a new source or container replaces it.
    property string proposedDestination: ""

    Component.onCompleted: {
        selectEntry(comboContainer, preferences.container)
        selectEntry(comboVideo, preferences.videoCodec)
        selectEntry(comboAudio, preferences.audioCodec)
        choicesRestored = true
    }

    function selectEntry(combo, text) {
        const index = combo.find(text)
        if (index > -1)
            combo.currentIndex = index
    }

    // Fills an empty destination (or one still holding our proposal) from the source.
    function proposeDestination() {
        if (backend.srcFileName === "")
            return
        if (txtDest.text !== "" && txtDest.text !== proposedDestination)
            return
        proposedDestination = backend.proposeDestination(backend.srcFileName, comboContainer.currentText)
        backend.dstFileName = proposedDestination
    }

    function sourceChanged() {
        if (!txtSource.typing)
            proposeDestination()
    }

    // The dialogs are made the first time they are needed, not with the
    // window: most sessions show few of them, and the file dialogs bring all
    // of Qt Quick Dialogs. Each is its own document, with its id and object
    // name; this makes the one of a loader and returns it.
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

    function startPressed() {
        if (!backend.checkSrcFileExists()) {
            showAlert("File not found", "The specified source file doesn't exists.", "")
            return
        }
        // Replacing a file needs the user's consent; the prompt starts it.
        if (backend.checkDstFileExists()) {
            made(promptLoader).open()
            return
        }
        backend.onBtnStart()
    }

    // Return in a text field only ends the edit (the container follows the
    // name); on a focused button it presses that button; elsewhere it starts.
    // Lists and buttons take the key themselves, so each hands it here.
    function returnPressed(event) {
        const focused = window.activeFocusItem
        // An open list takes Return for the entry it highlights.
        if (focused && focused.popup && focused.popup.visible) {
            event.accepted = false
            return
        }
        if (!(event.modifiers & Qt.ControlModifier)) {
            if (focused === txtSource || focused === txtDest)
                return
            if (focused === btnBrowseSrc || focused === btnBrowseDst || focused === btnStop) {
                focused.clicked()
                return
            }
        }
        if (btnStart.enabled)
            startPressed()
    }

    // Only a local file can be converted; the first one of a drop is taken.
    function droppedPath(drag) {
        if (!drag.hasUrls || drag.urls.length === 0 || !String(drag.urls[0]).startsWith("file:"))
            return ""
        return backend.localPath(drag.urls[0])
    }

    // A folder is no source.
    function droppedSource(drag) {
        const path = droppedPath(drag)
        return path !== "" && !backend.isFolder(path) ? path : ""
    }

    // A folder dropped as the destination takes the source's name there.
    function droppedDestination(drag) {
        const path = droppedPath(drag)
        if (path === "" || !backend.isFolder(path))
            return path
        if (backend.srcFileName === "")
            return ""
        return backend.proposeDestination(backend.srcFileName, comboContainer.currentText, path)
    }

    function setSource(path) {
        backend.srcFileName = path
        proposeDestination()
    }

    function setDestination(path) {
        selectContainer(backend.getFileExtension(path))
        backend.dstFileName = path
        // Shows the path and keeps the field following the back-end.
        txtDest.text = Qt.binding(() => backend.dstFileName)
    }

    function doTimer() {
        if (!guiReady) {
            guiReady = true
            txtAppInfo.text = "&nbsp; Ostrevan " + backend.appVersion
                    + " &nbsp; <a href='https://ostrevan.org'>https://ostrevan.org</a>"
        }
        doAlert()
    }

    // mustAlert has no change signal, so the timer polls it; clearing it first
    // keeps the same alert from being shown by a later tick.
    function doAlert() {
        if (backend.mustAlert) {
            backend.mustAlert = false
            // What the user may want next: the new file, or why there is none.
            let action = ""
            if (backend.alertTitle === "Conversion done")
                action = "Show in folder"
            else if (backend.alertTitle === "Conversion failed" && runStatus.output !== "")
                action = "Show the tool's output"
            showAlert(backend.alertTitle, backend.alertDesc, action)
        }
    }

    // Follows the destination's extension; not a user's pick, so the name stays.
    function selectContainer(ext) {
        const index = comboContainer.find("." + ext)
        if (index > -1)
            comboContainer.currentIndex = index
    }

    function enableBtnStart() {
        if (backend.isConverting)
            return false
        if (txtSource.text === "")
            return false
        if (txtDest.text === "")
            return false
        if (comboVideo.currentIndex === 1 && comboAudio.currentIndex === 1)
            return false
        return true
    }

    BackEnd {
        id: backend
        objectName: "backend"
    }

    Preferences {
        id: preferences
        objectName: "preferences"
    }

    RunStatus {
        id: runStatus
        objectName: "runStatus"
        // A notification's "Show output".
        onOutputRequested: window.made(outputLoader).show(runStatus.output)
    }

    // A source set by a dialog, a drop or the command line proposes a
    // destination; a typed one only when its edit ends. The field reports a
    // user's edit after the change itself, hence the look one turn later.
    Connections {
        target: backend
        function onSrcFileNameChanged() {
            Qt.callLater(window.sourceChanged)
        }
    }

    Rectangle {
        id: mainrect
        objectName: "mainrect"
        color: "white"
        anchors.fill: parent

        // A file dropped anywhere on the form becomes the source; the
        // destination field has a drop area of its own above this one.
        DropArea {
            objectName: "dropSource"
            anchors.fill: parent
            enabled: !backend.isConverting
            onEntered: drag => drag.accepted = window.droppedSource(drag) !== ""
            onDropped: drop => {
                const path = window.droppedSource(drop)
                if (path === "")
                    return
                window.setSource(path)
                // Never a move: the file manager would delete the source.
                drop.accept(Qt.CopyAction)
            }
        }

        Column {
            id: mainColumn
            Keys.onReturnPressed: event => window.returnPressed(event)
            Keys.onEnterPressed: event => window.returnPressed(event)

            Row {
                spacing: 10
                padding: 10

                Label {
                    text: "Source File:"
                    width: 110
                    // Level with the taller field beside it, as Fusion's forms have it.
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !backend.isConverting
                }
                TextField {
                    id: txtSource
                    objectName: "txtSource"
                    width: 275
                    placeholderText: "Enter source file name"
                    enabled: !backend.isConverting
                    // The back-end normalises a pasted address and echoes the plain path back.
                    text: backend.srcFileName
                    focus: true
                    Accessible.name: "Source file"
                    // Set while the user types, so that a half-typed name proposes nothing.
                    property bool typing: false
                    onTextEdited: typing = true
                    onTextChanged: backend.srcFileName = txtSource.text
                    onEditingFinished: {
                        if (!typing)
                            return
                        typing = false
                        window.proposeDestination()
                    }
                }
                Button {
                    id: btnBrowseSrc
                    objectName: "btnBrowseSrc"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    text: "Browse..."
                    enabled: !backend.isConverting
                    Accessible.name: "Browse for the source file"
                    onClicked: {
                        const openFileDialog = window.made(openFileLoader)
                        const folder = backend.folderAddress(txtSource.text)
                        if (String(folder) !== "")
                            openFileDialog.currentFolder = folder
                        else if (String(preferences.openFolder) !== "")
                            openFileDialog.currentFolder = preferences.openFolder
                        openFileDialog.open()
                    }
                }
            }

            Row {
                spacing: 10
                padding: 10

                Label {
                    text: "Destination File:"
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !backend.isConverting
                }
                TextField {
                    id: txtDest
                    objectName: "txtDest"
                    width: 275
                    placeholderText: "Enter destination file name"
                    enabled: !backend.isConverting
                    text: backend.dstFileName
                    Accessible.name: "Destination file"
                    onTextChanged: backend.dstFileName = txtDest.text
                    onEditingFinished: {
                        console.log("Text edited:", txtDest.text)
                        window.selectContainer(backend.getFileExtension(txtDest.text))
                    }

                    DropArea {
                        objectName: "dropDestination"
                        anchors.fill: parent
                        enabled: !backend.isConverting
                        onEntered: drag => drag.accepted = window.droppedDestination(drag) !== ""
                        onDropped: drop => {
                            const path = window.droppedDestination(drop)
                            if (path === "")
                                return
                            window.setDestination(path)
                            drop.accept(Qt.CopyAction)
                        }
                    }
                }
                Button {
                    id: btnBrowseDst
                    objectName: "btnBrowseDst"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    text: "Browse..."
                    enabled: !backend.isConverting
                    Accessible.name: "Browse for the destination file"
                    onClicked: {
                        const saveFileDialog = window.made(saveFileLoader)
                        const folder = backend.folderAddress(txtDest.text)
                        if (String(folder) !== "")
                            saveFileDialog.currentFolder = folder
                        else if (String(preferences.saveFolder) !== "")
                            saveFileDialog.currentFolder = preferences.saveFolder
                        // The name proposed or typed is the dialog's suggestion.
                        if (txtDest.text !== "")
                            saveFileDialog.selectedFile = backend.fileAddress(txtDest.text)
                        // The filters follow the container list, entry for entry.
                        saveFileDialog.selectedNameFilter.index = comboContainer.currentIndex
                        saveFileDialog.open()
                    }
                }
            }

            Row {
                spacing: 10
                padding: 10

                Label {
                    text: "Container:"
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !backend.isConverting
                }
                ComboBox {
                    id: comboContainer
                    objectName: "comboContainer"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    width: 140
                    enabled: !backend.isConverting
                    model: [".mkv", ".mp4", ".ts", ".mov", ".avi", ".flv", ".mpeg", ".wmv", ".wma",
                        ".m4v", ".m4a", ".asf", ".wav", ".flac", ".ac3", ".aiff", ".au", ".aac",
                        ".ra"]
                    currentIndex: 0
                    Accessible.name: "Container"
                    onCurrentIndexChanged: {
                        if (window.choicesRestored)
                            preferences.container = comboContainer.textAt(comboContainer.currentIndex)
                    }
                    // Only a pick by the user rewrites the name; following it does not.
                    onActivated: index => {
                        if (txtDest.text !== "" && txtDest.text === window.proposedDestination) {
                            window.proposeDestination()
                            return
                        }
                        txtDest.text = backend.changeFileExtension(txtDest.text, comboContainer.textAt(index))
                        // The assignment replaced the field's binding; keep following the back-end.
                        txtDest.text = Qt.binding(() => backend.dstFileName)
                    }
                }
            }

            Row {
                spacing: 10
                padding: 10

                Label {
                    text: "Video codec:"
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !backend.isConverting
                }
                ComboBox {
                    id: comboVideo
                    objectName: "comboVideo"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    width: 140
                    enabled: !backend.isConverting
                    model: ["Same as source", "None", "H.264", "H.265", "MPEG-2", "MJPEG", "ProRes"]
                    currentIndex: 0
                    Accessible.name: "Video codec"
                    onCurrentIndexChanged: {
                        backend.dstVideoCodec = comboVideo.textAt(comboVideo.currentIndex)
                        if (window.choicesRestored)
                            preferences.videoCodec = backend.dstVideoCodec
                    }
                }
                Text {
                    objectName: "noteVideo"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    color: "#8a4b00"
                    text: backend.containerTakes(comboContainer.currentText, comboVideo.currentText)
                          ? "" : "Cannot go into " + comboContainer.currentText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Row {
                spacing: 10
                padding: 10

                Label {
                    text: "Audio codec:"
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !backend.isConverting
                }
                ComboBox {
                    id: comboAudio
                    objectName: "comboAudio"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    width: 140
                    enabled: !backend.isConverting
                    model: ["Same as source", "None", "AAC", "AC-3", "FLAC", "G.711"]
                    currentIndex: 0
                    Accessible.name: "Audio codec"
                    onCurrentIndexChanged: {
                        backend.dstAudioCodec = comboAudio.textAt(comboAudio.currentIndex)
                        if (window.choicesRestored)
                            preferences.audioCodec = backend.dstAudioCodec
                    }
                }
                Text {
                    objectName: "noteAudio"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    color: "#8a4b00"
                    text: backend.containerTakes(comboContainer.currentText, comboAudio.currentText)
                          ? "" : "Cannot go into " + comboContainer.currentText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                x: 10
                width: mainColumn.width - 20
                value: backend.progressValue
                // Without a known duration there is no share to show, only motion.
                indeterminate: runStatus.indeterminate
                Accessible.name: "Conversion progress"
                Accessible.description: runStatus.barText

                contentItem: Item {
                    Rectangle {
                        objectName: "progressFill"
                        visible: !progressBar.indeterminate
                        width: progressBar.value * progressBar.width
                        height: progressBar.height
                        color: "#aa0000"
                    }
                    Rectangle {
                        id: progressSweep
                        objectName: "progressSweep"
                        visible: progressBar.indeterminate
                        width: progressBar.width / 5
                        height: progressBar.height
                        color: "#aa0000"
                        SequentialAnimation on x {
                            running: progressSweep.visible
                            loops: Animation.Infinite
                            NumberAnimation {
                                from: 0
                                to: progressBar.width - progressSweep.width
                                duration: 1200
                                easing.type: Easing.InOutQuad
                            }
                            NumberAnimation {
                                from: progressBar.width - progressSweep.width
                                to: 0
                                duration: 1200
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }
                    Text {
                        objectName: "progressText"
                        anchors.centerIn: parent
                        text: runStatus.barText
                        // Legible over the red fill and the empty trough alike.
                        color: "black"
                        style: Text.Outline
                        styleColor: "white"
                    }
                }
            }

            Row {
                spacing: 10
                padding: 10

                Button {
                    id: btnStart
                    objectName: "btnStart"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    text: "Start"
                    enabled: window.enableBtnStart()
                    Accessible.name: "Start"
                    onClicked: window.startPressed()
                }
                Button {
                    id: btnStop
                    objectName: "btnStop"
                    Keys.onReturnPressed: event => window.returnPressed(event)
                    Keys.onEnterPressed: event => window.returnPressed(event)
                    text: "Stop"
                    enabled: backend.isConverting
                    Accessible.name: "Stop"
                    onClicked: backend.onBtnStop()
                }
            }
        }
    }

    footer: Text {
        id: txtAppInfo
        objectName: "txtAppInfo"
        height: 30
        textFormat: Text.StyledText
        verticalAlignment: Text.AlignVCenter
        // The version arrives after the document is created; the first tick adds it.
        text: "&nbsp; Ostrevan " + " &nbsp; <a href='https://ostrevan.org'>https://ostrevan.org</a>"
        onLinkActivated: link => Qt.openUrlExternally(link)

        MouseArea {
            objectName: "footerMouse"
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: txtAppInfo.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    Timer {
        objectName: "timer"
        interval: 500
        running: true
        repeat: true
        onTriggered: window.doTimer()
    }

    Loader {
        id: alertLoader
        objectName: "alertDlgLoader"
        active: false
        source: "AlertDlg.qml"
    }

    Connections {
        target: alertLoader.item
        function onActionTriggered() {
            if (alertLoader.item.action === "Show in folder")
                Qt.openUrlExternally(backend.folderAddress(backend.dstFileName))
            else
                window.made(outputLoader).show(runStatus.output)
        }
    }

    Loader {
        id: promptLoader
        objectName: "promptDlgLoader"
        active: false
        source: "PromptDlg.qml"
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
        source: "OutputDlg.qml"
    }

    Loader {
        id: openFileLoader
        objectName: "openFileDialogLoader"
        active: false
        source: "OpenFileDlg.qml"
        onLoaded: item.nameFilters = ["Media Files ("
            + comboContainer.model.map(ext => "*" + ext + " ").join("") + ")", "All Files (*.*)"]
    }

    Connections {
        target: openFileLoader.item
        function onAccepted() {
            const path = backend.localPath(openFileLoader.item.selectedFile)
            preferences.openFolder = backend.folderAddress(path)
            window.setSource(path)
        }
    }

    Loader {
        id: saveFileLoader
        objectName: "saveFileDialogLoader"
        active: false
        source: "SaveFileDlg.qml"
        // The filters follow the container list, entry for entry.
        onLoaded: item.nameFilters = comboContainer.model.map(ext => "*" + ext)
    }

    Connections {
        target: saveFileLoader.item
        function onAccepted() {
            const address = String(saveFileLoader.item.selectedFile)
            console.log(address)
            const path = backend.localPath(saveFileLoader.item.selectedFile)
            preferences.saveFolder = backend.folderAddress(path)
            window.setDestination(path)
            console.log(address)
        }
    }
}
