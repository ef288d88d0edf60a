import QtQuick
import QtQuick.Controls

// Said beside a codec list when the chosen container cannot hold that codec.
Text {
    property string container
    property string codec

    anchors.verticalCenter: parent.verticalCenter
    visible: text !== ""
    // Amber that reads as a warning on the form's background, light or dark.
    readonly property bool onDark: ApplicationWindow.window !== null
                                   && ApplicationWindow.window.palette.window.hslLightness < 0.5
    color: onDark ? "#f0b46a" : "#8a4b00"
    text: backend.containerTakes(container, codec) ? "" : qsTr("Cannot go into %1").arg(container)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
