import QtQuick
import QtQuick.Controls
import OstrevanQml

// A list of files as the window's main view: what the list holds and what it
// will write, the heads of the columns, and the rows under them.
Column {
    id: panel

    required property BatchModel rows
    // What every row will be written as.
    required property string container
    required property string videoCodec
    required property string audioCodec
    required property string quality
    required property string picture
    required property string from
    required property string to
    required property string sizeLimit

    readonly property alias view: fileList

    signal outputWanted(int row)
    signal folderWanted(string destination)

    // The buttons of a row take what they need in the window's language; the
    // text columns share the rest.
    readonly property real actionsWidth: Math.max(outputButton.implicitWidth + 6 + retryButton.implicitWidth,
                                                  folderButton.implicitWidth, removeButton.implicitWidth)
    readonly property real textWidth: Math.max(width - 20 - 4 * 6 - actionsWidth, 300)

    spacing: 4
    topPadding: 4

    // The rows are sized with the choices they will be converted with.
    readonly property var sizingChoices: [videoCodec, audioCodec, quality, picture, from, to, sizeLimit]
    onSizingChoicesChanged: rows.setChoices(videoCodec, audioCodec, quality, picture, from, to, sizeLimit)
    Component.onCompleted: rows.setChoices(videoCodec, audioCodec, quality, picture, from, to, sizeLimit)

    Flow {
        x: 10
        width: panel.width - 20
        spacing: 12

        Label {
            objectName: "listHeadline"
            font.bold: true
            text: panel.rows.headline
        }
        Label {
            objectName: "listWrites"
            opacity: 0.75
            //: What every file of a list is written as: "Writes .mkv · video: H.264 · audio: AAC".
            text: qsTr("Writes %1 · video: %2 · audio: %3").arg(panel.container)
                  .arg(qsTranslate("CodecList", panel.videoCodec)).arg(qsTranslate("CodecList", panel.audioCodec))
        }
        Label {
            objectName: "listEstimate"
            visible: text !== ""
            opacity: 0.75
            text: panel.rows.sizeEstimate
        }
        Label {
            objectName: "listSkipped"
            visible: panel.rows.skipped > 0
            opacity: 0.75
            //: Files of a folder that are not media and were not added.
            text: qsTr("%n left out, not media", "", panel.rows.skipped)
        }
    }

    Row {
        id: heads
        objectName: "listHeads"
        spacing: 6
        leftPadding: 10

        component Head: Label {
            font.bold: true
            opacity: 0.8
            elide: Text.ElideRight
        }
        Head {
            width: fileList.nameWidth
            text: qsTr("Name")
        }
        Head {
            width: fileList.summaryWidth
            //: The column that says what a file holds: its length, its video and audio.
            text: qsTr("Contents")
        }
        Head {
            width: fileList.statusWidth
            text: qsTr("State")
        }
        Head {
            width: fileList.resultWidth
            //: The column with the new file's size, or why it could not be made.
            text: qsTr("Result")
        }
    }

    // Not shown: they measure the rows' buttons.
    Button {
        id: outputButton
        visible: false
        text: fileList.actionTexts.output
    }
    Button {
        id: retryButton
        visible: false
        text: fileList.actionTexts.retry
    }
    Button {
        id: folderButton
        visible: false
        text: fileList.actionTexts.folder
    }
    Button {
        id: removeButton
        visible: false
        text: fileList.actionTexts.remove
    }

    FileList {
        id: fileList
        objectName: "fileList"
        width: panel.width
        height: panel.height - y
        model: panel.rows
        nameWidth: Math.round(panel.textWidth * 0.24)
        summaryWidth: Math.round(panel.textWidth * 0.30)
        statusWidth: Math.round(panel.textWidth * 0.24)
        resultWidth: panel.textWidth - nameWidth - summaryWidth - statusWidth
        onOutputWanted: row => panel.outputWanted(row)
        onFolderWanted: destination => panel.folderWanted(destination)
    }
}
