import QtQuick
import QtQuick.Controls
import OstrevanQml

// Start, Pause (a list's) and Stop, for one file or a list alike. One file
// is checked before it starts: a missing source is said, an existing
// destination asked about.
Row {
    id: buttons

    required property BackEnd backend
    required property BatchList batch
    required property ChoicesPanel choices
    required property WindowDialogs dialogs
    required property bool listMode

    readonly property bool busy: backend.isConverting || batch.running
    readonly property bool canStart: listMode ? !busy && batch.model.unfinished > 0 && choices.partProblem === ""
                                                && backend.limitProblem === ""
                                              : enableBtnStart()

    function enableBtnStart() {
        return !backend.isConverting && backend.startRefusal === ""
                && backend.formComplete(backend.srcFileName, backend.dstFileName, choices.videoCodec,
                                        choices.audioCodec)
                && choices.partProblem === ""
    }

    function startIfAble() {
        if (canStart)
            start()
    }

    function start() {
        if (listMode) {
            batch.start(choices.videoCodec, choices.audioCodec, choices.quality, choices.picture,
                        choices.from, choices.to, choices.sizeLimit)
            return
        }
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

    spacing: 10
    padding: 10

    Button {
        objectName: "btnStart"
        text: qsTr("Start")
        enabled: buttons.canStart
        Accessible.name: qsTr("Start")
        onClicked: buttons.start()
    }
    // A running list can wait (its tools held where they are) and go on.
    Button {
        objectName: "btnPause"
        visible: buttons.listMode && buttons.batch.canPause
        text: buttons.batch.paused ? qsTr("Go on") : qsTr("Pause")
        enabled: buttons.batch.running
        Accessible.name: buttons.batch.paused ? qsTr("Go on with the list") : qsTr("Pause the list")
        onClicked: {
            if (buttons.batch.paused)
                buttons.batch.goOn()
            else
                buttons.batch.pause()
        }
    }
    Button {
        objectName: "btnStop"
        text: qsTr("Stop")
        enabled: buttons.busy
        Accessible.name: qsTr("Stop")
        onClicked: {
            if (buttons.batch.running)
                buttons.batch.stop()
            else
                buttons.backend.onBtnStop()
        }
    }
    // How large the file will be, beside the buttons that make it; a list
    // says its own.
    CutLabel {
        objectName: "sizeEstimate"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, buttons.width - buttons.rightPadding - x)
        visible: !buttons.listMode && text !== ""
        text: buttons.backend.sizeEstimate
        font.pixelSize: 11
        opacity: 0.75
        Accessible.role: Accessible.StaticText
    }
}
