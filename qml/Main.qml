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
    minimumWidth: width
    maximumWidth: width
    minimumHeight: 496
    maximumHeight: 496
    visible: true
    // The percent leads the title while converting, so that a taskbar shows it.
    title: runStatus.percent >= 0 ? qsTr("%1 % · %2").arg(runStatus.percent).arg(qsTr("Ostrevan")) : qsTr("Ostrevan")

    // The file fields give way to Browse buttons that their words make wider.
    readonly property real fieldWidth: Math.min(275, width - 150 - Math.max(btnBrowseSrc.implicitWidth,
                                                                             btnBrowseDst.implicitWidth))

    // Set on the first timer tick, once the back-end has been given the version.
    property bool guiReady: false
    // The remembered choices are put back before any change is stored again.
    property bool choicesRestored: false
    // Set once the window holds a list of files rather than one source.
    readonly property bool listMode: batch.model.count > 0
    readonly property bool busy: backend.isConverting || batch.running
    // Set once the user has agreed to quit with files of the list not converted.
    property bool quitAgreed: false
    // Set once the user has agreed to close although the list could not be kept.
    property bool lossAgreed: false

    Component.onCompleted: {
        selectEntry(comboContainer, preferences.container)
        selectEntry(comboVideo, preferences.videoCodec)
        selectEntry(comboAudio, preferences.audioCodec)
        selectEntry(comboQuality, preferences.quality)
        selectEntry(comboPicture, preferences.picture)
        choicesRestored = true
        offerSavedList()
    }

    // Several files show their list under the form. The limits are widened
    // before the height changes: a window keeps a new height within its old
    // limits (Qt 6.8), and bindings would not say in which order they change.
    onListModeChanged: {
        const wanted = listMode ? 696 : 496
        minimumHeight = Math.min(minimumHeight, wanted)
        maximumHeight = Math.max(maximumHeight, wanted)
        height = wanted
        minimumHeight = wanted
        maximumHeight = wanted
    }

    onClosing: close => window.closeAsked(close)

    // The rows the last session left unfinished are offered, not taken back
    // unasked; until the user answers they stay saved.
    function offerSavedList() {
        const note = batch.savedNote()
        if (note !== "")
            Qt.callLater(dialogs.showAlert, qsTr("List not restored"), note, "")
        else if (batch.savedCount() > 0)
            Qt.callLater(dialogs.offerSaved, batch.savedCount())
    }

    // One file closes as ever. A list with files still to convert asks
    // first; what it has not finished is kept for the next start, and its
    // runs end with the program. A list that cannot be kept holds the window
    // open until the user agrees to lose it.
    function closeAsked(close) {
        if (listMode && batch.model.unfinished > 0 && !quitAgreed) {
            close.accepted = false
            dialogs.askQuit(batch.model.unfinished)
            return
        }
        const failure = keepList()
        if (failure !== "" && !lossAgreed) {
            close.accepted = false
            dialogs.askCloseUnsaved(failure)
        }
    }

    // The list's unfinished files kept for the next start: "", or why not.
    function keepList() {
        return batch.save(comboVideo.currentText, comboAudio.currentText)
    }

    function quitAgreedTo() {
        quitAgreed = true
        window.close()
    }

    function lossAgreedTo() {
        lossAgreed = true
        window.close()
    }

    function selectEntry(combo, text) {
        const index = combo.find(text)
        if (index > -1)
            combo.currentIndex = index
    }

    // Follows the destination's extension; not a user's pick, so the name stays.
    function selectContainer(ext) {
        selectEntry(comboContainer, "." + ext)
    }

    function proposeDestination() {
        backend.followSource(comboContainer.currentText)
    }

    function sourceChanged() {
        if (!txtSource.typing)
            proposeDestination()
    }

    function made(loader) {
        return dialogs.made(loader)
    }

    function startPressed() {
        switch (backend.checkStart()) {
        case BackEnd.SourceMissing:
            dialogs.showAlert(qsTr("File not found"), qsTr("The specified source file doesn't exists."), "")
            break
        case BackEnd.DestinationExists:
            dialogs.askOverwrite()
            break
        case BackEnd.ChoiceRefused:
            break
        default:
            backend.onBtnStart()
        }
    }

    // Return in a text field only ends the edit (the container follows the
    // name); on a focused button it presses that button; elsewhere it starts.
    function returnPressed(event) {
        const focused = window.activeFocusItem
        // An open list takes Return for the entry it highlights.
        if (focused && focused.popup && focused.popup.visible) {
            event.accepted = false
            return
        }
        if (!(event.modifiers & Qt.ControlModifier)) {
            if (focused === txtSource || focused === txtDest || focused === txtFrom || focused === txtTo)
                return
            if (focused === btnBrowseSrc || focused === btnBrowseDst || focused === btnStop
                    || focused === btnPause) {
                focused.clicked()
                return
            }
        }
        if (btnStart.enabled)
            btnStart.clicked()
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

    function listFinished(title, text) {
        dialogs.showAlert(title, text, "")
    }

    // One file as a source may be; several files or a folder for a list.
    function droppedPaths(urls) {
        const one = backend.droppedSource(urls)
        if (one !== "")
            return [one]
        if (!urls.every(url => String(url).startsWith("file:")))
            return []
        return urls.map(url => backend.localPath(url)).filter(path => path !== "")
    }

    // A list's destination folder.
    function droppedFolder(urls) {
        if (urls.length !== 1 || !String(urls[0]).startsWith("file:"))
            return ""
        const path = backend.localPath(urls[0])
        return backend.isFolder(path) ? path : ""
    }

    function setSource(path) {
        backend.srcFileName = path
        proposeDestination()
    }

    function setDestination(path) {
        selectContainer(backend.getFileExtension(path))
        backend.dstFileName = path
    }

    function doTimer() {
        if (!guiReady) {
            guiReady = true
            txtAppInfo.version = backend.appVersion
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
                action = QT_TRANSLATE_NOOP("AlertDlg", "Show in folder")
            else if (backend.alertTitle === "Conversion failed" && runStatus.output !== "")
                action = QT_TRANSLATE_NOOP("AlertDlg", "Show the tool's output")
            // Our own words are kept untranslated by the back-end, so that
            // the checks above read them; the tool's lines have no translation.
            dialogs.showAlert(qsTranslate("ConversionController", backend.alertTitle),
                              backend.alertDesc.split("\n").map(
                                  line => qsTranslate("ConversionController", line)).join("\n"),
                              action)
        }
    }

    function enableBtnStart() {
        return !backend.isConverting && backend.startRefusal === ""
                && backend.formComplete(txtSource.text, txtDest.text, comboVideo.currentText,
                                        comboAudio.currentText)
                && partProblem === ""
    }

    // What stands in the way of the part, with the source as described; a
    // list's rows each have their own length, so only the times count there.
    readonly property string partProblem: {
        // Judged again once the source is described.
        backend.sourceSummary
        return listMode ? backend.partProblem(txtFrom.text, txtTo.text)
                        : backend.choiceProblem(comboVideo.currentText, comboAudio.currentText,
                                                txtFrom.text, txtTo.text)
    }
    // The starting point the form is at, "Custom" for none.
    readonly property string startingPoint: backend.matchingStartingPoint(
                                                comboContainer.currentText, comboVideo.currentText,
                                                comboAudio.currentText, comboQuality.currentText,
                                                comboPicture.currentText)

    // A starting point sets the form's lists at once; the destination
    // follows its container as a pick of the container would.
    function applyStartingPoint(name) {
        const point = backend.startingPoint(name)
        if (point.container === undefined)
            return
        selectEntry(comboVideo, point.video)
        selectEntry(comboAudio, point.audio)
        selectEntry(comboQuality, point.quality)
        selectEntry(comboPicture, point.picture)
        if (comboContainer.currentText !== point.container) {
            selectEntry(comboContainer, point.container)
            backend.containerPicked(point.container)
        }
    }

    BackEnd {
        id: backend
        objectName: "backend"
    }

    Preferences {
        id: preferences
        objectName: "preferences"
    }

    BatchList {
        id: batch
        objectName: "batch"
        onFinished: (converted, failed, failedNames, title, text) => window.listFinished(title, text)
    }

    Binding {
        target: batch.model
        property: "container"
        value: comboContainer.currentText
    }

    Connections {
        target: backend
        function onFilesGiven(paths) {
            window.addSources(paths)
        }
        // Nobody is there to ask: the program ends, or the session may.
        function onKeepListAsked() {
            const failure = window.keepList()
            if (failure !== "")
                console.warn("The list could not be kept:", failure)
        }
    }

    RunStatus {
        id: runStatus
        objectName: "runStatus"
        // A notification's "Show output".
        onOutputRequested: dialogs.showOutput()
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

    // Lists and buttons would take Return themselves; this hands it to the
    // form's handler first, whichever control has the keyboard.
    ReturnKeys {
        form: mainColumn
    }

    Rectangle {
        id: mainrect
        objectName: "mainrect"
        // White on a light desktop, as the fields are; on a dark one the
        // window's own colour, which the darker fields stand out from.
        color: window.palette.window.hslLightness < 0.5 ? window.palette.window : window.palette.base
        anchors.fill: parent

        // A file dropped anywhere on the form becomes the source; the
        // destination field has a drop area of its own above this one.
        DropArea {
            objectName: "dropSource"
            anchors.fill: parent
            enabled: fields.enabled
            onEntered: drag => drag.accepted = window.droppedPaths(drag.urls).length > 0
            onDropped: drop => {
                const paths = window.droppedPaths(drop.urls)
                if (paths.length === 0)
                    return
                window.addSources(paths)
                // Never a move: the file manager would delete the source.
                drop.accept(Qt.CopyAction)
            }
        }

        Column {
            id: mainColumn
            Keys.onReturnPressed: event => window.returnPressed(event)
            Keys.onEnterPressed: event => window.returnPressed(event)

            // Nothing of the form can change while a conversion runs.
            Column {
                id: fields
                enabled: !window.busy

                FormRow {
                    label: qsTr("Starting point:")

                    CodecBox {
                        id: comboStart
                        objectName: "comboStart"
                        width: 180
                        context: "StartingPoints"
                        model: backend.startingPointNames
                        // The list follows the form: a choice changed by hand shows "Custom".
                        currentIndex: model.indexOf(window.startingPoint)
                        Accessible.name: qsTr("Starting point")
                        onActivated: index => {
                            window.applyStartingPoint(textAt(index))
                            // Custom picked by hand sets nothing: the form's own
                            // starting point shows again.
                            currentIndex = Qt.binding(() => model.indexOf(window.startingPoint))
                        }
                    }
                }

                FormRow {
                    label: qsTr("Source File:")

                    TextField {
                        id: txtSource
                        objectName: "txtSource"
                        width: window.fieldWidth
                        placeholderText: qsTr("Enter source file name")
                        // The back-end normalises a pasted address and echoes the plain path back.
                        text: backend.srcFileName
                        // A list's sources are its rows.
                        enabled: !window.listMode
                        focus: true
                        Accessible.name: qsTr("Source file")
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

                        // What the source holds, in the gap below the field,
                        // so that the form keeps its height.
                        Text {
                            id: lblSourceSummary
                            objectName: "lblSourceSummary"
                            y: parent.height + 1
                            width: parent.width + 10 + btnBrowseSrc.width
                            font.pixelSize: 11
                            // The form's own text colour, softened, on a light or a dark desktop.
                            color: window.palette.windowText
                            opacity: 0.75
                            elide: Text.ElideRight
                            text: backend.sourceSummary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text

                            HoverHandler {
                                id: summaryHover
                            }
                            ToolTip.visible: summaryHover.hovered && lblSourceSummary.truncated
                            ToolTip.text: lblSourceSummary.text
                        }
                    }
                    Button {
                        id: btnBrowseSrc
                        objectName: "btnBrowseSrc"
                        text: qsTr("Browse...")
                        Accessible.name: qsTr("Browse for the source file")
                        onClicked: dialogs.browseSource(txtSource.text)
                    }
                }

                FormRow {
                    label: window.listMode ? qsTr("Output folder:") : qsTr("Destination File:")

                    TextField {
                        id: txtDest
                        objectName: "txtDest"
                        width: window.fieldWidth
                        placeholderText: window.listMode ? qsTr("Beside each source")
                                                         : qsTr("Enter destination file name")
                        text: window.listMode ? batch.model.folder : backend.dstFileName
                        Accessible.name: window.listMode ? qsTr("Destination folder") : qsTr("Destination file")
                        onTextChanged: {
                            if (window.listMode)
                                batch.model.folder = txtDest.text
                            else
                                backend.dstFileName = txtDest.text
                        }
                        onEditingFinished: {
                            if (window.listMode)
                                return
                            console.log("Text edited:", txtDest.text)
                            window.selectContainer(backend.getFileExtension(txtDest.text))
                        }

                        DropArea {
                            objectName: "dropDestination"
                            anchors.fill: parent
                            onEntered: drag => drag.accepted = window.listMode
                                       ? window.droppedFolder(drag.urls) !== ""
                                       : backend.droppedDestination(drag.urls, comboContainer.currentText) !== ""
                            onDropped: drop => {
                                if (window.listMode) {
                                    const folder = window.droppedFolder(drop.urls)
                                    if (folder === "")
                                        return
                                    batch.model.folder = folder
                                    drop.accept(Qt.CopyAction)
                                    return
                                }
                                const path = backend.droppedDestination(drop.urls,
                                                                        comboContainer.currentText)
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
                        text: qsTr("Browse...")
                        Accessible.name: window.listMode ? qsTr("Browse for the destination folder")
                                                         : qsTr("Browse for the destination file")
                        onClicked: {
                            if (window.listMode) {
                                dialogs.browseFolder(txtDest.text, batch.model.data(batch.model.index(0, 0),
                                                                                    BatchModel.SourceRole))
                                return
                            }
                            // The filters follow the container list, entry for entry.
                            dialogs.browseDestination(txtDest.text, comboContainer.currentIndex)
                        }
                    }
                }

                FormRow {
                    label: qsTr("Container:")

                    ComboBox {
                        id: comboContainer
                        objectName: "comboContainer"
                        width: 140
                        model: backend.containerLabels
                        currentIndex: 0
                        Accessible.name: qsTr("Container")
                        onCurrentIndexChanged: {
                            if (window.choicesRestored)
                                preferences.container = comboContainer.textAt(comboContainer.currentIndex)
                        }
                        // Only a pick by the user rewrites the name; following it does not.
                        onActivated: index => backend.containerPicked(comboContainer.textAt(index))
                    }
                    CodecNote {
                        objectName: "noteStreams"
                        // Two short lines at most, within the list's height.
                        height: comboContainer.height
                        font.pixelSize: 11
                        lineHeight: 0.85
                        verticalAlignment: Text.AlignVCenter
                        // The summary changes with the description the note is made of;
                        // a list's note with its rows' descriptions and states.
                        text: window.listMode
                              ? (batch.model.described >= 0 && batch.model.unfinished >= 0
                                 ? batch.model.streamNote(comboContainer.currentText,
                                                          comboVideo.currentText,
                                                          comboAudio.currentText) : "")
                              : backend.sourceSummary === "" ? "" : backend.streamNote(
                                                                   comboContainer.currentText,
                                                                   comboVideo.currentText,
                                                                   comboAudio.currentText)
                    }
                }

                FormRow {
                    label: qsTr("Video codec:")

                    CodecBox {
                        id: comboVideo
                        objectName: "comboVideo"
                        width: 140
                        model: backend.videoCodecLabels
                        currentIndex: 0
                        Accessible.name: qsTr("Video codec")
                        onCurrentIndexChanged: {
                            backend.dstVideoCodec = comboVideo.textAt(comboVideo.currentIndex)
                            if (window.choicesRestored)
                                preferences.videoCodec = backend.dstVideoCodec
                        }
                    }
                    CodecNote {
                        objectName: "noteVideo"
                        container: comboContainer.currentText
                        codec: comboVideo.currentText
                    }
                }

                FormRow {
                    label: qsTr("Audio codec:")

                    CodecBox {
                        id: comboAudio
                        objectName: "comboAudio"
                        width: 140
                        model: backend.audioCodecLabels
                        currentIndex: 0
                        Accessible.name: qsTr("Audio codec")
                        onCurrentIndexChanged: {
                            backend.dstAudioCodec = comboAudio.textAt(comboAudio.currentIndex)
                            if (window.choicesRestored)
                                preferences.audioCodec = backend.dstAudioCodec
                        }
                    }
                    CodecNote {
                        objectName: "noteAudio"
                        container: comboContainer.currentText
                        codec: comboAudio.currentText
                    }
                }

                FormRow {
                    label: qsTr("Quality:")

                    CodecBox {
                        id: comboQuality
                        objectName: "comboQuality"
                        width: 140
                        context: "QualityList"
                        model: backend.qualityLabels
                        currentIndex: 1
                        enabled: noteQuality.text === ""
                        Accessible.name: qsTr("Quality")
                        Accessible.description: noteQuality.text
                        onCurrentIndexChanged: {
                            backend.quality = textAt(currentIndex)
                            if (window.choicesRestored)
                                preferences.quality = backend.quality
                        }
                    }
                    // The note may take more lines than its list's height,
                    // over the row's margins; the row stays as high as the others.
                    Item {
                        width: noteQuality.width
                        height: comboQuality.height

                        CodecNote {
                            id: noteQuality
                            objectName: "noteQuality"
                            // Three small lines at most.
                            font.pixelSize: 11
                            lineHeight: 0.85
                            maximumLineCount: 3
                            quiet: true
                            text: backend.qualityReason(comboVideo.currentText, comboAudio.currentText)
                        }
                    }
                }

                FormRow {
                    label: qsTr("Picture size:")

                    CodecBox {
                        id: comboPicture
                        objectName: "comboPicture"
                        width: 140
                        model: backend.pictureLabels
                        currentIndex: 0
                        enabled: notePicture.text === ""
                        Accessible.name: qsTr("Picture size")
                        Accessible.description: notePicture.text
                        onCurrentIndexChanged: {
                            backend.picture = textAt(currentIndex)
                            if (window.choicesRestored)
                                preferences.picture = backend.picture
                        }
                    }
                    Item {
                        width: notePicture.width
                        height: comboPicture.height

                        CodecNote {
                            id: notePicture
                            objectName: "notePicture"
                            // Three small lines at most.
                            font.pixelSize: 11
                            lineHeight: 0.85
                            maximumLineCount: 3
                            quiet: true
                            text: backend.pictureReason(comboVideo.currentText)
                        }
                    }
                }

                FormRow {
                    label: qsTr("Part:")

                    TimeField {
                        id: txtFrom
                        objectName: "txtFrom"
                        width: 80
                        placeholderText: qsTr("From")
                        Accessible.name: qsTr("From")
                        Accessible.description: notePart.text
                        onTextChanged: backend.partFrom = text
                    }
                    TimeField {
                        id: txtTo
                        objectName: "txtTo"
                        width: 80
                        placeholderText: qsTr("To")
                        Accessible.name: qsTr("To")
                        Accessible.description: notePart.text
                        onTextChanged: backend.partTo = text
                    }
                    Item {
                        width: notePart.width
                        height: txtFrom.height

                        CodecNote {
                            id: notePart
                            objectName: "notePart"
                            // Three small lines at most.
                            font.pixelSize: 11
                            lineHeight: 0.85
                            maximumLineCount: 3
                            // As far as the Browse buttons reach, so the bar keeps its width.
                            width: 185
                            // What stands in the way first, then what is worth knowing.
                            quiet: window.partProblem === ""
                            readonly property string note: {
                                // Judged again once the source is described.
                                backend.sourceSummary
                                return backend.choiceNote(txtFrom.text, txtTo.text)
                            }
                            text: window.partProblem !== "" ? window.partProblem
                                  : window.listMode ? ""
                                  : note !== "" ? note : backend.keyframeNote
                        }
                    }
                }
            }

            ProgressStrip {
                id: progressBar
                objectName: "progressBar"
            }

            Row {
                spacing: 10
                padding: 10

                Button {
                    id: btnStart
                    objectName: "btnStart"
                    text: qsTr("Start")
                    enabled: window.listMode ? !window.busy && batch.model.unfinished > 0
                                               && window.partProblem === ""
                                             : window.enableBtnStart()
                    Accessible.name: qsTr("Start")
                    onClicked: {
                        if (window.listMode)
                            batch.start(comboVideo.currentText, comboAudio.currentText,
                                        comboQuality.currentText, comboPicture.currentText,
                                        txtFrom.text, txtTo.text)
                        else
                            window.startPressed()
                    }
                }
                // A running list can wait (its tools held where they are) and go on.
                Button {
                    id: btnPause
                    objectName: "btnPause"
                    visible: window.listMode && batch.canPause
                    text: batch.paused ? qsTr("Go on") : qsTr("Pause")
                    enabled: batch.running
                    Accessible.name: batch.paused ? qsTr("Go on with the list") : qsTr("Pause the list")
                    onClicked: {
                        if (batch.paused)
                            batch.goOn()
                        else
                            batch.pause()
                    }
                }
                Button {
                    id: btnStop
                    objectName: "btnStop"
                    text: qsTr("Stop")
                    enabled: window.busy
                    Accessible.name: qsTr("Stop")
                    onClicked: {
                        if (batch.running)
                            batch.stop()
                        else
                            backend.onBtnStop()
                    }
                }
            }

            FileList {
                id: fileList
                objectName: "fileList"
                visible: window.listMode
                width: window.width
                height: visible ? 200 : 0
                model: batch.model
                onOutputWanted: row => dialogs.showRowOutput(batch.model.outputAt(row), "")
                onFolderWanted: destination => Qt.openUrlExternally(backend.folderAddress(destination))
            }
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
        containers: comboContainer.model
        onSourceChosen: path => window.setSource(path)
        onSourcesChosen: paths => window.addSources(paths)
        onDestinationChosen: path => window.setDestination(path)
        onFolderChosen: path => batch.model.folder = path
        onQuitChosen: window.quitAgreedTo()
        onLossChosen: window.lossAgreedTo()
        onGoOnChosen: batch.restoreSaved()
        onDiscardChosen: batch.discardSaved()
    }
}
