import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion

// A time of the source as typed (h:mm:ss, m:ss or seconds): as wide as such a
// time or its placeholder needs, not as wide as a file name.
TextField {
    id: field

    TextMetrics {
        id: longTime
        font: field.font
        text: "0:00:00.00"
    }
    TextMetrics {
        id: placeholder
        font: field.font
        text: field.placeholderText
    }

    implicitWidth: Math.ceil(Math.max(longTime.advanceWidth, placeholder.advanceWidth, contentWidth))
                   + leftPadding + rightPadding
}
