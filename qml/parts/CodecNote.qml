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
    // Amber that reads as a warning on the form's background, light or dark.
    readonly property bool onDark: ApplicationWindow.window !== null
                                   && ApplicationWindow.window.palette.window.hslLightness < 0.5
    color: onDark ? "#f0b46a" : "#8a4b00"
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    text: backend.containerTakes(container, codec) ? "" : qsTr("Cannot go into %1").arg(container)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && note.truncated
    ToolTip.text: note.text
}
