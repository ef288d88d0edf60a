import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Fusion

// The tool's whole output of the failed run, to read, select and copy. A
// window of its own that the user can make as large as the screen: ffmpeg's
// lines are long and many, and the form is small. It opens at the line that
// says why, highlighted.
ApplicationWindow {
    id: outputDlg
    objectName: "outputDlg"
    title: qsTr("Output of the converter tool")
    flags: Qt.Dialog
    width: 760
    height: 460
    minimumWidth: 360
    minimumHeight: 200
    visible: false

    // As for the window's other dialogs, which are popups.
    readonly property bool opened: visible
    // Where the line that says why stands in the text; -1 without one.
    property int causeStart: -1
    property int causeEnd: -1

    // output: everything the tool printed; cause: the line of it that says
    // why, or an empty text.
    function showOutput(output, cause) {
        // A carriage return ends ffmpeg's status lines; shown as line feeds,
        // every position in the view is one in this text.
        const text = output.replace(/\r\n?/g, "\n")
        outputText.text = text
        const at = cause ? ("\n" + text + "\n").indexOf("\n" + cause + "\n") : -1
        causeStart = at
        causeEnd = at >= 0 ? at + cause.length : -1

        const owner = outputDlg.transientParent
        if (visible) {
            outputDlg.raise()
        } else if (owner) {
            x = Math.max(0, Math.round(owner.x + (owner.width - width) / 2))
            y = Math.max(0, Math.round(owner.y + (owner.height - height) / 2))
        }
        outputDlg.show()
        outputDlg.requestActivate()
        // The keyboard is there for Ctrl+A and Ctrl+C.
        outputText.forceActiveFocus()
        outputText.cursorPosition = causeStart >= 0 ? causeStart : outputText.length
        // Once laid out in the window's size.
        Qt.callLater(showCause)
    }

    // The cause a third of the way down; without one, the end, nearest to
    // what went wrong.
    function showCause() {
        const line = outputText.positionToRectangle(causeStart >= 0 ? causeStart : outputText.length)
        const top = line.y - (causeStart >= 0 ? flick.height / 3 : flick.height - line.height)
        flick.contentY = Math.max(0, Math.min(top, flick.contentHeight - flick.height))
        flick.contentX = 0
    }

    // Copies the whole text, leaving the view and any selection as they were.
    function copyAll() {
        const from = outputText.selectionStart
        const to = outputText.selectionEnd
        const cursor = outputText.cursorPosition
        const viewX = flick.contentX
        const viewY = flick.contentY
        outputText.selectAll()
        outputText.copy()
        if (from !== to) {
            outputText.select(from, to)
        } else {
            outputText.deselect()
            outputText.cursorPosition = cursor
        }
        flick.contentX = viewX
        flick.contentY = viewY
    }

    Shortcut {
        sequence: "Escape"
        onActivated: outputDlg.close()
    }

    Flickable {
        id: flick
        objectName: "outputView"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TextArea.flickable: TextArea {
            id: outputText
            objectName: "outputText"
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: wrapLines.checked ? TextEdit.Wrap : TextEdit.NoWrap
            font.family: "monospace"
            font.pixelSize: 12
            Accessible.name: qsTr("Output of the converter tool")
            background: Rectangle {
                color: outputDlg.palette.base
            }
            // The text takes Escape before any shortcut of the window sees it.
            Keys.onEscapePressed: outputDlg.close()

            // Behind the line that says why, across the whole view.
            Rectangle {
                id: causeHighlight
                objectName: "causeHighlight"
                visible: outputDlg.causeStart >= 0
                z: -1
                color: "#ffe9a8"
                // Found again whenever the lines wrap anew.
                readonly property rect first: rectAt(outputDlg.causeStart, outputText.width, outputText.contentHeight)
                readonly property rect last: rectAt(outputDlg.causeEnd, outputText.width, outputText.contentHeight)

                // The sizes are only there to be followed.
                function rectAt(position, width, height) {
                    return position >= 0 ? outputText.positionToRectangle(position) : Qt.rect(0, 0, 0, 0)
                }
                x: 0
                y: first.y
                width: Math.max(outputText.width, outputText.contentWidth + outputText.leftPadding
                                + outputText.rightPadding)
                height: last.y + last.height - first.y
            }
        }

        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}
    }

    footer: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6

            CheckBox {
                id: wrapLines
                objectName: "chkWrapLines"
                text: qsTr("Wrap lines")
                checked: true
                onToggled: Qt.callLater(outputDlg.showCause)
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                objectName: "btnCopyAll"
                text: qsTr("Copy all")
                Accessible.name: text
                onClicked: outputDlg.copyAll()
            }

            Button {
                objectName: "btnCloseOutput"
                text: qsTr("Close")
                Accessible.name: text
                onClicked: outputDlg.close()
            }
        }
    }
}
