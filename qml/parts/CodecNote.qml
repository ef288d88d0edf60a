import QtQuick
import QtQuick.Controls

// Said beside a list: by default, when the chosen container cannot hold that
// codec; given a text of its own, whatever else the user should know first.
Text {
    id: note

    property string container
    property string codec

    anchors.verticalCenter: parent.verticalCenter
    // What the row leaves beside its list; a longer note shows in full on hover.
    width: 210
    visible: text !== ""
    color: "#8a4b00"
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    text: backend.containerTakes(container, codec) ? "" : "Cannot go into " + container
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && note.truncated
    ToolTip.text: note.text
}
