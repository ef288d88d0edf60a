import QtQuick
import QtQuick.Controls
import OstrevanQml

// What is written: the container, the codecs, the quality, the picture size
// and the part of the source. The choices are remembered as the user makes
// them; the notes beside the lists say what stands in the way of a choice.
Column {
    id: panel

    required property BackEnd backend
    required property Preferences preferences
    required property BatchModel rows
    // A list's rows each have their own source: what is said of one source
    // gives way to what is said of the rows.
    required property bool listMode

    readonly property string container: comboContainer.currentText
    readonly property string videoCodec: comboVideo.currentText
    readonly property string audioCodec: comboAudio.currentText
    readonly property string quality: comboQuality.currentText
    readonly property string picture: comboPicture.currentText
    readonly property string from: txtFrom.text
    readonly property string to: txtTo.text
    // In MB as typed; counts only with the size limit quality.
    readonly property string sizeLimit: sizeLimitField.text
    readonly property bool limited: comboQuality.currentIndex === 3
    readonly property alias containerIndex: comboContainer.currentIndex
    readonly property alias containers: comboContainer.model

    // What stands in the way of the part, with the source as described; a
    // list's rows each have their own length, so only the times count there.
    readonly property string partProblem: {
        // Judged again once the source is described.
        backend.sourceSummary
        return listMode ? backend.partProblem(txtFrom.text, txtTo.text)
                        : backend.choiceProblem(videoCodec, audioCodec, txtFrom.text, txtTo.text)
    }
    // The starting point the form is at, "Custom" for none.
    readonly property string startingPoint: backend.matchingStartingPoint(container, videoCodec,
                                                                          audioCodec, quality,
                                                                          picture)

    // The remembered choices are put back before any change is stored again.
    property bool restored: false

    function restore() {
        selectEntry(comboContainer, preferences.container)
        selectEntry(comboVideo, preferences.videoCodec)
        selectEntry(comboAudio, preferences.audioCodec)
        selectEntry(comboQuality, preferences.quality)
        selectEntry(comboPicture, preferences.picture)
        sizeLimitField.text = preferences.sizeLimit
        restored = true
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

    // A starting point sets the lists at once; the destination follows its
    // container as a pick of the container would.
    function applyStartingPoint(name) {
        const point = backend.startingPoint(name)
        if (point.container === undefined)
            return
        selectEntry(comboVideo, point.video)
        selectEntry(comboAudio, point.audio)
        selectEntry(comboQuality, point.quality)
        selectEntry(comboPicture, point.picture)
        if (container !== point.container) {
            selectEntry(comboContainer, point.container)
            backend.containerPicked(point.container)
        }
    }

    FormRow {
        label: qsTr("Container:")

        ComboBox {
            id: comboContainer
            objectName: "comboContainer"
            width: 140
            model: panel.backend.containerLabels
            currentIndex: 0
            Accessible.name: qsTr("Container")
            onCurrentIndexChanged: {
                if (panel.restored)
                    panel.preferences.container = textAt(currentIndex)
            }
            // Only a pick by the user rewrites the name; following it does not.
            onActivated: index => panel.backend.containerPicked(textAt(index))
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
            text: panel.listMode
                  ? (panel.rows.described >= 0 && panel.rows.unfinished >= 0
                     ? panel.rows.streamNote(panel.container, panel.videoCodec, panel.audioCodec) : "")
                  : panel.backend.sourceSummary === ""
                    ? "" : panel.backend.streamNote(panel.container, panel.videoCodec, panel.audioCodec)
        }
    }

    FormRow {
        label: qsTr("Video codec:")

        CodecBox {
            id: comboVideo
            objectName: "comboVideo"
            width: 140
            model: panel.backend.videoCodecLabels
            currentIndex: 0
            Accessible.name: qsTr("Video codec")
            onCurrentIndexChanged: {
                panel.backend.dstVideoCodec = textAt(currentIndex)
                if (panel.restored)
                    panel.preferences.videoCodec = panel.backend.dstVideoCodec
            }
        }
        CodecNote {
            objectName: "noteVideo"
            container: panel.container
            codec: panel.videoCodec
        }
    }

    FormRow {
        label: qsTr("Audio codec:")

        CodecBox {
            id: comboAudio
            objectName: "comboAudio"
            width: 140
            model: panel.backend.audioCodecLabels
            currentIndex: 0
            Accessible.name: qsTr("Audio codec")
            onCurrentIndexChanged: {
                panel.backend.dstAudioCodec = textAt(currentIndex)
                if (panel.restored)
                    panel.preferences.audioCodec = panel.backend.dstAudioCodec
            }
        }
        CodecNote {
            objectName: "noteAudio"
            container: panel.container
            codec: panel.audioCodec
        }
    }

    FormRow {
        label: qsTr("Quality:")

        CodecBox {
            id: comboQuality
            objectName: "comboQuality"
            width: 140
            context: "QualityList"
            model: panel.backend.qualityLabels
            currentIndex: 1
            // A size limit that does not fit leaves the other levels to choose.
            enabled: panel.backend.qualityReason(panel.videoCodec, panel.audioCodec) === ""
            Accessible.name: qsTr("Quality")
            Accessible.description: sizeLimitField.note
            onCurrentIndexChanged: {
                panel.backend.quality = textAt(currentIndex)
                if (panel.restored)
                    panel.preferences.quality = panel.backend.quality
            }
        }
        SizeLimitField {
            id: sizeLimitField
            backend: panel.backend
            videoCodec: panel.videoCodec
            audioCodec: panel.audioCodec
            limited: panel.limited
            rowHeight: comboQuality.height
            onTextChanged: {
                if (panel.restored)
                    panel.preferences.sizeLimit = text
            }
        }
    }

    FormRow {
        label: qsTr("Picture size:")

        CodecBox {
            id: comboPicture
            objectName: "comboPicture"
            width: 140
            model: panel.backend.pictureLabels
            currentIndex: 0
            enabled: notePicture.text === ""
            Accessible.name: qsTr("Picture size")
            Accessible.description: notePicture.text
            onCurrentIndexChanged: {
                panel.backend.picture = textAt(currentIndex)
                if (panel.restored)
                    panel.preferences.picture = panel.backend.picture
            }
        }
        Item {
            width: notePicture.width
            height: comboPicture.height

            SmallNote {
                id: notePicture
                objectName: "notePicture"
                text: panel.backend.pictureReason(panel.videoCodec)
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
            onTextChanged: panel.backend.partFrom = text
        }
        TimeField {
            id: txtTo
            objectName: "txtTo"
            width: 80
            placeholderText: qsTr("To")
            Accessible.name: qsTr("To")
            Accessible.description: notePart.text
            onTextChanged: panel.backend.partTo = text
        }
        Item {
            width: notePart.width
            height: txtFrom.height

            SmallNote {
                id: notePart
                objectName: "notePart"
                // As far as the Browse buttons reach, so the bar keeps its width.
                width: 185
                // What stands in the way first, then what is worth knowing.
                quiet: panel.partProblem === ""
                readonly property string note: {
                    // Judged again once the source is described.
                    panel.backend.sourceSummary
                    return panel.backend.choiceNote(txtFrom.text, txtTo.text)
                }
                text: panel.partProblem !== "" ? panel.partProblem
                      : panel.listMode ? ""
                      : note !== "" ? note : panel.backend.keyframeNote
            }
        }
    }
}
