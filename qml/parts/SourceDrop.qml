import QtQuick
import OstrevanQml

// Files dropped anywhere on the window: one file as a source may be, or
// several files or a folder for a list. Never a move: the file manager would
// delete the source.
DropArea {
    id: drop

    required property BackEnd backend

    signal pathsDropped(var paths)

    function paths(urls) {
        const one = backend.droppedSource(urls)
        if (one !== "")
            return [one]
        if (!urls.every(url => String(url).startsWith("file:")))
            return []
        return urls.map(url => backend.localPath(url)).filter(path => path !== "")
    }

    onEntered: drag => drag.accepted = paths(drag.urls).length > 0
    onDropped: event => {
        const found = paths(event.urls)
        if (found.length === 0)
            return
        pathsDropped(found)
        event.accept(Qt.CopyAction)
    }
}
