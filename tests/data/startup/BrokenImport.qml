import QtQuick
import OstrevanQml
import NoSuchModule

Window {
    visible: true
    BackEnd {}
}
