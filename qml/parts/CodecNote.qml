import QtQuick
import QtQuick.Controls

// Said beside a list: by default, when the chosen container cannot hold that
// codec; given a text of its own, whatever else the user should know first.
Text {
    id: note

    property string container
    property string codec
    // Says why a choice is off rather than warning: the form's own text
    // colour, softened.
    property bool quiet: false

    anchors.verticalCenter: parent.verticalCenter
    // What the row leaves beside its list; a longer note shows in full on hover.
    width: 210
    visible: text !== ""
    // Amber that reads as a warning on the form's background, light or dark.
    readonly property bool onDark: ApplicationWindow.window !== null
                                   && ApplicationWindow.window.palette.window.hslLightness < 0.5
    color: quiet && ApplicationWindow.window !== null ? ApplicationWindow.window.palette.windowText
                                                      : onDark ? "#f0b46a" : "#8a4b00"
    opacity: quiet ? 0.75 : 1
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
