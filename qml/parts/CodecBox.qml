import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion

// A codec list. Its entries are the labels that the back-end stores and the
// preferences remember, so they stay as they are; the words among them
// ("Same as source", "None") are shown in the user's language.
ComboBox {
    id: box

    // Where the entries' translations are; the quality levels have their own.
    property string context: "CodecList"

    displayText: qsTranslate(context, currentText)

    delegate: MenuItem {
        width: ListView.view.width
        text: qsTranslate(box.context, modelData)
        font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
    }
}
