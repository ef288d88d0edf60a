import QtQuick
import QtQuick.Controls
import OstrevanQml

// The size limit, in MB, and the note beside it: what stands in the way of
// the limit, said where it is typed, else why the quality list is off. The
// video's rate follows from the limit.
Row {
    id: limit

    required property BackEnd backend
    required property string videoCodec
    required property string audioCodec
    // The field shows only with the size limit quality.
    required property bool limited
    // The list's height, which the note keeps to.
    required property real rowHeight

    // In MB as typed.
    property alias text: txtSizeLimit.text
    readonly property alias note: noteQuality.text

    // As the row's own, so that the field sits where the row would put it.
    spacing: 10

    TextField {
        id: txtSizeLimit
        objectName: "txtSizeLimit"
        visible: limit.limited
        width: 70
        placeholderText: qsTr("MB")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: qsTr("Size limit in MB")
        Accessible.description: noteQuality.text
        onTextChanged: limit.backend.sizeLimit = text
    }
    // The note may take more lines than its list's height, over the
    // row's margins; the row stays as high as the others.
    Item {
        width: noteQuality.width
        height: limit.rowHeight

        SmallNote {
            id: noteQuality
            objectName: "noteQuality"
            // The field takes its share of the row's room for notes.
            width: limit.limited ? 210 - txtSizeLimit.width - limit.spacing : 210
            quiet: limit.backend.limitProblem === ""
            text: limit.backend.limitProblem !== "" ? limit.backend.limitProblem
                  : limit.backend.qualityReason(limit.videoCodec, limit.audioCodec)
        }
    }
}
