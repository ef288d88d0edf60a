import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Fusion

Dialog {
    id: promptDlg
    objectName: "promptDlg"
    visible: false
    title: qsTr("Confirm overwrite")
    standardButtons: Dialog.Yes | Dialog.No
    parent: Overlay.overlay
    // Centred on whole pixels: on a half pixel its frame lines blur when drawn with OpenGL.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    closePolicy: Popup.CloseOnEscape

    function setTitle(txt) {
        promptDlg.title = txt
    }

    function setDesc(txt) {
        label1.text = txt
    }

    // Kept alongside the alert's functions so both dialogs take the same calls.
    function setLink(txt) {
    }

    GridLayout {
        columns: 1

        TextArea {
            id: label1
            objectName: "label1"
            text: qsTr("The destination file already exists. Do you want to replace it?")
            wrapMode: Text.WordWrap
            // Tab would be typed into the message; it moves on to the buttons instead.
            Keys.onTabPressed: (promptDlg.standardButton(Dialog.Yes)).forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
