import QtQuick
import QtQuick.Controls
import OstrevanQml

// The rows of a list: each source's name, what it holds, how far it has come
// and what came of it, with what can be done with it. The columns' widths
// are the panel's, so that the heads above stand over them.
ListView {
    id: list

    property real nameWidth: 160
    property real summaryWidth: 200
    property real statusWidth: 120
    property real resultWidth: 140

    // What a row's buttons say, so that the panel can leave them their room.
    readonly property var actionTexts: ({
        remove: qsTr("Remove"),
        output: qsTr("Show output"),
        folder: qsTr("Show in folder"),
        retry: qsTr("Try again")
    })

    // A failed row's output, and a done row's new file.
    signal outputWanted(int row)
    signal folderWanted(string destination)

    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    // Many rows scroll at once; the rows near the view are made ahead.
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 320
    ScrollBar.vertical: ScrollBar {
        policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Files")

    // Delete takes the current row off the list, as its Remove button does.
    Keys.onDeletePressed: {
        if (currentIndex >= 0 && model.data(model.index(currentIndex, 0), BatchModel.StateRole)
                === BatchModel.Waiting)
            model.remove(currentIndex)
    }

    highlightMoveDuration: 0
    highlight: Rectangle {
        color: list.palette.highlight
        opacity: list.activeFocus ? 0.35 : 0.15
    }

    delegate: Item {
        id: entry
        objectName: "row" + index
        required property int index
        required property string name
        required property string summary
        required property string status
        required property string result
        required property string destination
        required property int state
        required property int percent

        width: ListView.view.width
        height: 34
        Accessible.role: Accessible.ListItem
        Accessible.name: [entry.name, entry.status, entry.result].filter(text => text !== "").join(", ")

        // Every other row a shade apart, so that a row reads across.
        Rectangle {
            anchors.fill: parent
            visible: entry.index % 2 === 1
            color: list.palette.alternateBase
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                list.currentIndex = entry.index
                list.forceActiveFocus()
            }
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            leftPadding: 10

            CutLabel {
                objectName: "name"
                anchors.verticalCenter: parent.verticalCenter
                width: list.nameWidth
                text: entry.name
                elide: Text.ElideMiddle
            }
            CutLabel {
                objectName: "summary"
                anchors.verticalCenter: parent.verticalCenter
                width: list.summaryWidth
                opacity: 0.75
                // Still being described: nothing to say yet.
                text: entry.summary !== "" ? entry.summary : "…"
                toolTip: entry.summary
            }
            Column {
                width: list.statusWidth
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                CutLabel {
                    objectName: "status"
                    width: parent.width
                    text: entry.status
                }
                // A converting row's own bar.
                ProgressBar {
                    objectName: "rowBar"
                    visible: entry.state === BatchModel.Converting
                    width: parent.width
                    height: 4
                    from: 0
                    to: 100
                    value: Math.max(entry.percent, 0)
                    indeterminate: entry.percent < 0
                    Accessible.name: entry.status
                }
            }
            CutLabel {
                objectName: "result"
                anchors.verticalCenter: parent.verticalCenter
                width: list.resultWidth
                // A cause may run to a second line, the tool's own: the row shows the first.
                text: entry.result
                maximumLineCount: 1
                toolTip: entry.result
            }
            Button {
                objectName: "action"
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: entry.state === BatchModel.Waiting ? list.actionTexts.remove
                    : entry.state === BatchModel.Failed ? list.actionTexts.output
                    : entry.state === BatchModel.Done ? list.actionTexts.folder
                    : entry.state === BatchModel.Stopped ? list.actionTexts.retry : ""
                Accessible.name: text + " " + entry.name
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
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.state === BatchModel.Failed
                text: list.actionTexts.retry
                Accessible.name: text + " " + entry.name
                onClicked: list.model.retry(entry.index)
            }
        }
    }
}
