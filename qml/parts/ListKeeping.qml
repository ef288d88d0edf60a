import QtQuick
import OstrevanQml

// What the list has not finished outlives the window: closing asks first
// when files are still to convert, keeps them for the next start, and holds
// the window open while they cannot be kept until the user agrees to lose
// them. The next start offers them back.
QtObject {
    id: keeping

    required property BackEnd backend
    required property BatchList batch
    required property WindowDialogs dialogs
    required property ChoicesPanel choices
    required property bool listMode

    // Set once the user has agreed to quit with files of the list not converted.
    property bool quitAgreed: false
    // Set once the user has agreed to close although the list could not be kept.
    property bool lossAgreed: false

    // The rows the last session left unfinished are offered, not taken back
    // unasked; until the user answers they stay saved.
    function offerSaved() {
        const note = batch.savedNote()
        if (note !== "")
            Qt.callLater(dialogs.showAlert, qsTr("List not restored"), note, "")
        else if (batch.savedCount() > 0)
            Qt.callLater(dialogs.offerSaved, batch.savedCount())
    }

    // One file closes as ever; a list's runs end with the program.
    function closeAsked(close) {
        if (listMode && batch.model.unfinished > 0 && !quitAgreed) {
            close.accepted = false
            dialogs.askQuit(batch.model.unfinished)
            return
        }
        const failure = keep()
        if (failure !== "" && !lossAgreed) {
            close.accepted = false
            dialogs.askCloseUnsaved(failure)
        }
    }

    // The list's unfinished files kept for the next start: "", or why not.
    function keep() {
        return batch.save(choices.videoCodec, choices.audioCodec)
    }

    // Nobody is there to ask: the program ends, or the session may.
    readonly property Connections keepAsked: Connections {
        target: keeping.backend
        function onKeepListAsked() {
            const failure = keeping.keep()
            if (failure !== "")
                console.warn("The list could not be kept:", failure)
        }
    }
}
