import QtQuick
import QtQuick.Controls
import OstrevanQml

// The rows of a list: each source's name, how far it has come and what can
// be done with it.
ListView {
    id: list
    clip: true
    spacing: 2
    ScrollBar.vertical: ScrollBar {}

    // A failed row's output, and a done row's new file.
    signal outputWanted(int row)
    signal folderWanted(string destination)

    delegate: Row {
        id: entry
        objectName: "row" + index
        required property int index
        required property string name
        required property string detail
        required property string destination
        required property int state
        spacing: 6
        leftPadding: 10

        Label {
            width: 140
            anchors.verticalCenter: parent.verticalCenter
            text: entry.name
            elide: Text.ElideMiddle
            // Long names and causes are cut to fit the row; the whole on hover.
            HoverHandler {
                id: nameHover
            }
            ToolTip.visible: nameHover.hovered && truncated
            ToolTip.text: text
        }
        Label {
            id: detail
            objectName: "detail"
            width: 130
            anchors.verticalCenter: parent.verticalCenter
            // A cause may run to a second line, the tool's own: the row shows the first.
            text: entry.detail
            maximumLineCount: 1
            elide: Text.ElideRight

            HoverHandler {
                id: detailHover
            }
            ToolTip.visible: detailHover.hovered && detail.truncated
            ToolTip.text: entry.detail
        }
        Button {
            objectName: "action"
            visible: text !== ""
            text: entry.state === BatchModel.Waiting ? qsTr("Remove")
                : entry.state === BatchModel.Failed ? qsTr("Show output")
                : entry.state === BatchModel.Done ? qsTr("Show in folder")
                : entry.state === BatchModel.Stopped ? qsTr("Try again") : ""
            onClicked: {
                if (entry.state === BatchModel.Waiting)
                    list.model.remove(entry.index)
                else if (entry.state === BatchModel.Failed)
                    list.outputWanted(entry.index)
                else if (entry.state === BatchModel.Done)
                    list.folderWanted(entry.destination)
                else
                    list.model.retry(entry.index)
            }
        }
        Button {
            objectName: "retry"
            visible: entry.state === BatchModel.Failed
            text: qsTr("Try again")
            onClicked: list.model.retry(entry.index)
        }
    }
}
