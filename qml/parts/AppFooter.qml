import QtQuick

// The name, the version and the publisher's site under the form.
Text {
    id: footer

    // Arrives after the window is made; empty until then.
    property string version

    height: 30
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
