import QtQuick
import QtQuick.Controls
import OstrevanQml

// The source and where its conversion goes: a file for one source; for a
// list, whose sources are its rows, the folder its files go to.
Column {
    id: fields

    required property BackEnd backend
    required property BatchModel rows
    required property bool listMode
    // The chosen container (".mkv"), which a dropped destination must fit.
    required property string container

    // A destination given by name: the container follows its extension.
    signal destinationGiven(string path)
    signal browseSourceWanted(string name)
    signal browseDestinationWanted(string name)
    signal browseFolderWanted(string name)

    // The fields give way to Browse buttons that their words make wider.
    readonly property real fieldWidth: Math.min(275, width - 150 - Math.max(btnBrowseSrc.implicitWidth,
                                                                            btnBrowseDst.implicitWidth))

    // A typed source proposes a destination only once its edit ends.
    readonly property bool typing: txtSource.typing

    function takeKeyboard() {
        txtSource.forceActiveFocus()
    }

    // A source set by a dialog, a drop or the command line proposes a
    // destination; a typed one only when its edit ends.
    function sourceChanged() {
        if (!typing)
            backend.followSource(container)
    }

    // A list's destination folder, from one dropped folder.
    function droppedFolder(urls) {
        if (urls.length !== 1 || !String(urls[0]).startsWith("file:"))
            return ""
        const path = backend.localPath(urls[0])
        return backend.isFolder(path) ? path : ""
    }

    // The field reports a user's edit after the change itself, hence the
    // look one turn later.
    Connections {
        target: fields.backend
        function onSrcFileNameChanged() {
            Qt.callLater(fields.sourceChanged)
        }
    }

    FormRow {
        label: qsTr("Source File:")

        TextField {
            id: txtSource
            objectName: "txtSource"
            width: fields.fieldWidth
            placeholderText: qsTr("Enter source file name")
            // The back-end normalises a pasted address and echoes the plain path back.
            text: fields.backend.srcFileName
            // A list's sources are its rows.
            enabled: !fields.listMode
            focus: true
            Accessible.name: qsTr("Source file")
            // Set while the user types, so that a half-typed name proposes nothing.
            property bool typing: false
            onTextEdited: typing = true
            onTextChanged: fields.backend.srcFileName = text
            onEditingFinished: {
                if (!typing)
                    return
                typing = false
                fields.backend.followSource(fields.container)
            }

            // What the source holds, in the gap below the field, so that the
            // form keeps its height.
            Text {
                id: lblSourceSummary
                objectName: "lblSourceSummary"
                y: parent.height + 1
                width: parent.width + 10 + btnBrowseSrc.width
                font.pixelSize: 11
                // The form's own text colour, softened, on a light or a dark desktop.
                color: ApplicationWindow.window ? ApplicationWindow.window.palette.windowText : "black"
                opacity: 0.75
                elide: Text.ElideRight
                text: fields.backend.sourceSummary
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
            onClicked: fields.browseSourceWanted(txtSource.text)
        }
    }

    FormRow {
        label: fields.listMode ? qsTr("Output folder:") : qsTr("Destination File:")

        TextField {
            id: txtDest
            objectName: "txtDest"
            width: fields.fieldWidth
            placeholderText: fields.listMode ? qsTr("Beside each source") : qsTr("Enter destination file name")
            text: fields.listMode ? fields.rows.folder : fields.backend.dstFileName
            Accessible.name: fields.listMode ? qsTr("Destination folder") : qsTr("Destination file")
            onTextChanged: {
                if (fields.listMode)
                    fields.rows.folder = text
                else
                    fields.backend.dstFileName = text
            }
            onEditingFinished: {
                if (!fields.listMode)
                    fields.destinationGiven(text)
            }

            DropArea {
                objectName: "dropDestination"
                anchors.fill: parent
                onEntered: drag => drag.accepted = fields.listMode
                           ? fields.droppedFolder(drag.urls) !== ""
                           : fields.backend.droppedDestination(drag.urls, fields.container) !== ""
                onDropped: drop => {
                    if (fields.listMode) {
                        const folder = fields.droppedFolder(drop.urls)
                        if (folder === "")
                            return
                        fields.rows.folder = folder
                        drop.accept(Qt.CopyAction)
                        return
                    }
                    const path = fields.backend.droppedDestination(drop.urls, fields.container)
                    if (path === "")
                        return
                    fields.destinationGiven(path)
                    drop.accept(Qt.CopyAction)
                }
            }
        }
        Button {
            id: btnBrowseDst
            objectName: "btnBrowseDst"
            text: qsTr("Browse...")
            Accessible.name: fields.listMode ? qsTr("Browse for the destination folder")
                                             : qsTr("Browse for the destination file")
            onClicked: {
                if (fields.listMode)
                    fields.browseFolderWanted(txtDest.text)
                else
                    fields.browseDestinationWanted(txtDest.text)
            }
        }
    }
}
