import QtQuick
import OstrevanQml

// One file's form has one size; a list can be made as large as wanted, and
// opens again at the size it was last left at.
QtObject {
    id: sizing

    required property Window window
    required property Preferences preferences
    required property bool listMode

    readonly property size formSize: Qt.size(510, 496)
    readonly property size listMinimum: Qt.size(640, 680)
    readonly property size listDefault: Qt.size(880, 860)

    // The window's size is kept while it shows a list, when the list goes
    // and when the window closes.
    function keep() {
        if (listMode)
            store()
    }

    function store() {
        if (window.width >= listMinimum.width && window.height >= listMinimum.height)
            preferences.listSize = Qt.size(window.width, window.height)
    }

    // The limits are widened before the size changes: a window keeps a new
    // size within its old limits (Qt 6.8), and bindings would not say in
    // which order they change.
    onListModeChanged: {
        if (!listMode)
            store()
        const limitless = 16777215
        window.minimumWidth = Math.min(formSize.width, listMinimum.width)
        window.minimumHeight = Math.min(formSize.height, listMinimum.height)
        window.maximumWidth = limitless
        window.maximumHeight = limitless
        if (listMode) {
            const kept = preferences.listSize
            window.width = Math.max(kept.width > 0 ? kept.width : listDefault.width, listMinimum.width)
            window.height = Math.max(kept.height > 0 ? kept.height : listDefault.height, listMinimum.height)
            window.minimumWidth = listMinimum.width
            window.minimumHeight = listMinimum.height
            return
        }
        window.width = formSize.width
        window.height = formSize.height
        window.minimumWidth = window.maximumWidth = formSize.width
        window.minimumHeight = window.maximumHeight = formSize.height
    }
}
