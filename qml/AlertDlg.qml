import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Fusion

Dialog {
    id: alertDlg
    objectName: "alertDlg"
    visible: false
    title: qsTr("Connection Error")
    standardButtons: Dialog.Ok
    parent: Overlay.overlay
    // Centred on whole pixels: on a half pixel its frame lines blur when drawn with OpenGL.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    closePolicy: Popup.CloseOnEscape

    function setTitle(txt) {
        alertDlg.title = txt
    }

    function setDesc(txt) {
        label1.text = txt
    }

    // The alert has no place for a link; callers pass one for symmetry only.
    function setLink(txt) {
    }

    // What the user may do next, offered as a button under the message; an
    // empty text offers nothing. The button closes the alert.
    property string action: ""
    signal actionTriggered()

    function setAction(txt) {
        alertDlg.action = txt
    }

    function show(title, desc, offer) {
        setTitle(title)
        setDesc(desc)
        setLink("")
        setAction(offer)
        open()
    }

    // What the back-end says of a conversion, with what the user may want
    // next: the new file, or why there is none. Our own words come from the
    // back-end untranslated, so that the choice reads them; the tool's lines
    // have no translation.
    function showConversionAlert(title, desc, hasOutput) {
        let next = ""
        if (title === "Conversion done")
            next = QT_TRANSLATE_NOOP("AlertDlg", "Show in folder")
        else if (title === "Conversion failed" && hasOutput)
            next = QT_TRANSLATE_NOOP("AlertDlg", "Show the tool's output")
        show(qsTranslate("ConversionController", title),
             desc.split("\n").map(line => qsTranslate("ConversionController", line)).join("\n"), next)
    }

    // What taking a conversion's offer asks for.
    signal folderWanted()
    signal outputWanted()
    onActionTriggered: {
        if (action === "Show in folder")
            folderWanted()
        else
            outputWanted()
    }

    GridLayout {
        columns: 1

        TextArea {
            id: label1
            objectName: "label1"
            text: qsTr("The connection could not be established.")
            wrapMode: Text.WordWrap
            // Tab would be typed into the message; it moves on to the buttons instead.
            Keys.onTabPressed: (btnAction.visible ? btnAction : alertDlg.standardButton(Dialog.Ok)).forceActiveFocus(Qt.TabFocusReason)
            Layout.minimumWidth: 150
            // A wrapped text area does not widen with its text; without a width of
            // its own the dialog keeps the width of the first text and wraps a long
            // message into a narrow column.
            Layout.preferredWidth: 340
        }

        Button {
            id: btnAction
            objectName: "btnAction"
            visible: alertDlg.action !== ""
            // The offer has the keyboard when the alert opens: Space takes it,
            // Escape declines it.
            focus: visible
            text: qsTr(alertDlg.action)
            Accessible.name: qsTr(alertDlg.action)
            onClicked: {
                alertDlg.close()
                alertDlg.actionTriggered()
            }
        }
    }
}
