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
    height: 320
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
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
        return !backend.isConverting && backend.formComplete(txtSource.text, txtDest.text,
                                                             comboVideo.currentText,
                                                             comboAudio.currentText)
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
            onEntered: drag => drag.accepted = backend.droppedSource(drag.urls) !== ""
            onDropped: drop => {
                const path = backend.droppedSource(drop.urls)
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

            // Nothing of the form can change while a conversion runs.
            Column {
                id: fields
                enabled: !backend.isConverting

                FormRow {
                    label: qsTr("Source File:")

                    TextField {
                        id: txtSource
                        objectName: "txtSource"
                        width: window.fieldWidth
                        placeholderText: qsTr("Enter source file name")
                        // The back-end normalises a pasted address and echoes the plain path back.
                        text: backend.srcFileName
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
                    label: qsTr("Destination File:")

                    TextField {
                        id: txtDest
                        objectName: "txtDest"
                        width: window.fieldWidth
                        placeholderText: qsTr("Enter destination file name")
                        text: backend.dstFileName
                        Accessible.name: qsTr("Destination file")
                        onTextChanged: backend.dstFileName = txtDest.text
                        onEditingFinished: {
                            console.log("Text edited:", txtDest.text)
                            window.selectContainer(backend.getFileExtension(txtDest.text))
                        }

                        DropArea {
                            objectName: "dropDestination"
                            anchors.fill: parent
                            onEntered: drag => drag.accepted = backend.droppedDestination(
                                           drag.urls, comboContainer.currentText) !== ""
                            onDropped: drop => {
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
                        Accessible.name: qsTr("Browse for the destination file")
                        // The filters follow the container list, entry for entry.
                        onClicked: dialogs.browseDestination(txtDest.text, comboContainer.currentIndex)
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
                        // The summary changes with the description the note is made of.
                        text: backend.sourceSummary === "" ? "" : backend.streamNote(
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
                    enabled: window.enableBtnStart()
                    Accessible.name: qsTr("Start")
                    onClicked: window.startPressed()
                }
                Button {
                    id: btnStop
                    objectName: "btnStop"
                    text: qsTr("Stop")
                    enabled: backend.isConverting
                    Accessible.name: qsTr("Stop")
                    onClicked: backend.onBtnStop()
                }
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
        onDestinationChosen: path => window.setDestination(path)
    }
}
