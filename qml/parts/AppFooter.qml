import QtQuick
import QtQuick.Controls

// The name, the version and the publisher's site under the form.
Text {
    id: footer

    // Arrives after the window is made; empty until then.
    property string version

    height: 30
    // A plain text has no palette of its own: the window's, from the desktop.
    readonly property var colours: ApplicationWindow.window ? ApplicationWindow.window.palette : null
    color: colours ? colours.windowText : "black"
    // Desktop themes often keep the light theme's blue for links, too dark to
    // read on a dark window: most of the way to white reads on any of them,
    // pure blue included (Qt 6.8's dark palette).
    linkColor: !colours ? "blue" : colours.window.hslLightness < 0.5 ? Qt.tint(colours.link, "#b3ffffff")
                                                                    : colours.link
    textFormat: Text.StyledText
    verticalAlignment: Text.AlignVCenter
    text: "&nbsp; Ostrevan " + version + " &nbsp; <a href='https://ostrevan.org'>https://ostrevan.org</a>"
    onLinkActivated: link => Qt.openUrlExternally(link)

    MouseArea {
        objectName: "footerMouse"
        anchors.fill: parent
        // Clicks go to the text; only the cursor tells where the link is.
        acceptedButtons: Qt.NoButton
        cursorShape: footer.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
