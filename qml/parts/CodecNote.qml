import QtQuick

// Said beside a codec list when the chosen container cannot hold that codec.
Text {
    property string container
    property string codec

    anchors.verticalCenter: parent.verticalCenter
    visible: text !== ""
    color: "#8a4b00"
    text: backend.containerTakes(container, codec) ? "" : qsTr("Cannot go into %1").arg(container)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
