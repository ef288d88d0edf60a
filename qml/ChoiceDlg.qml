import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Fusion

// A question with two answers of the caller's words. The first answer
// accepts; the second either rejects, as Escape does, or (with
// otherIsAnswer) is an answer of its own, so that Escape leaves the
// question open for later.
Dialog {
    id: choiceDlg
    objectName: "choiceDlg"
    visible: false
    parent: Overlay.overlay
    // Centred on whole pixels: on a half pixel its frame lines blur when drawn with OpenGL.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    focus: true
    // The first answer has the keyboard: Space takes it, Escape declines.
    onOpened: btnAccept.forceActiveFocus(Qt.PopupFocusReason)

    property alias acceptText: btnAccept.text
    property alias otherText: btnOther.text
    property bool otherIsAnswer: false
    // The second button pressed while it is an answer of its own.
    signal otherChosen()

    function setTitle(txt) {
        choiceDlg.title = txt
    }

    function setDesc(txt) {
        label1.text = txt
    }

    // Kept alongside the alert's functions so the dialogs take the same calls.
    function setLink(txt) {
    }

    GridLayout {
        columns: 1

        Label {
            id: label1
            objectName: "label1"
            wrapMode: Text.WordWrap
            Layout.minimumWidth: 150
            // A wrapped label does not widen with its text.
            Layout.preferredWidth: 340
        }
    }

    footer: DialogButtonBox {
        Button {
            id: btnAccept
            objectName: "btnAccept"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            id: btnOther
            objectName: "btnOther"
            // As an answer it rejects nothing: the box closes nothing for it.
            DialogButtonBox.buttonRole: choiceDlg.otherIsAnswer ? DialogButtonBox.ActionRole
                                                                : DialogButtonBox.RejectRole
            onClicked: {
                if (!choiceDlg.otherIsAnswer)
                    return
                choiceDlg.close()
                choiceDlg.otherChosen()
            }
        }
    }
}
