import QtQuick
import QtQuick.Controls

// A label cut to its width; the whole text on hover.
Label {
    id: label

    // What the tip shows; the label's own text unless it is given another.
    property string toolTip: text

    elide: Text.ElideRight
    Accessible.name: toolTip

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && label.truncated && label.toolTip !== ""
    ToolTip.text: label.toolTip
}
