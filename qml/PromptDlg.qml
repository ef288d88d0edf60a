import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion

Dialog {
    visible: false
}
