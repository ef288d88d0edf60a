import QtQuick
import OstrevanQml

// The back-end is made before creation fails on the unset required property.
Window {
    visible: true
    BackEnd {}
    QtObject {
        required property int mustBeSet
    }
}
