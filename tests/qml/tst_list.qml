import QtQuick
import QtQuick.Controls
import QtTest
import OstrevanQml

TestCase {
    id: testCase
    name: "List"
    when: windowShown

    property var win: null
    property var backend: null
    property var batch: null

    // A row of the list, once the view has made it.
    function row(index) {
        const list = child("fileList")
        tryVerify(() => findChild(list, "row" + index) !== null, 5000, "no row " + index)
        return findChild(list, "row" + index)
    }

    function createWindow() {
        const component = Qt.createComponent("qrc:/OstrevanQml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const created = createTemporaryObject(component, testCase)
        verify(created)
        return created
    }

    function child(name, parent = win) {
        const found = findChild(parent, name)
        verify(found, "no child named " + name)
        return found
    }

    function opened(name) {
        tryVerify(() => { const found = findChild(win, name); return found !== null && found.opened },
                  20000, name + " did not open")
        return findChild(win, name)
    }

    // A list's files, made anew for each test in a folder of their own.
    function sources(folder, names) {
        const dir = fixtureDir + "/" + folder
        files.remove(dir)
        return names.map(name => {
            const path = dir + "/" + name
            verify(files.touch(path))
            return path
        })
    }

    function init() {
        files.remove(files.settingsFile)
        win = createWindow()
        backend = child("backend")
        batch = child("batch")
    }

    function cleanup() {
        win = null
        backend = null
        batch = null
    }

    function test_oneSourceKeepsTheForm() {
        const paths = sources("one", ["a.mkv"])
        win.addSources(paths)
        compare(backend.srcFileName, paths[0])
        verify(!win.listMode)
        compare(win.height, 320)
        verify(!child("fileList").visible)
    }

    function test_severalSourcesShowTheList_data() {
        return [
            { tag: "together", first: false },
            // The source already chosen becomes the list's first row.
            { tag: "after a source", first: true },
        ]
    }

    function test_severalSourcesShowTheList(data) {
        const paths = sources("several", ["a.mkv", "b.mp3", "c.MOV"])
        if (data.first) {
            win.addSources([paths[0]])
            verify(!win.listMode)
            win.addSources(paths.slice(1))
        } else {
            win.addSources(paths)
        }
        verify(win.listMode)
        compare(batch.model.count, 3)
        compare(batch.model.data(batch.model.index(0, 0), BatchModel.NameRole), "a.mkv")
        tryCompare(win, "height", 520)
        compare(win.width, 510)
        const list = child("fileList")
        verify(list.visible)
        tryCompare(list, "count", 3)
        compare(child("detail", row(0)).text, "Waiting")
        compare(child("action", row(1)).text, "Remove")
        // The destination field is the list's folder, empty for beside each source.
        const dest = child("txtDest")
        compare(dest.text, "")
        compare(dest.placeholderText, "Beside each source")
        dest.text = fixtureDir + "/out"
        compare(batch.model.folder, fixtureDir + "/out")
        verify(child("btnStart").enabled)
        verify(!child("txtSource").enabled)
    }

    function test_removeAWaitingRow() {
        win.addSources(sources("remove", ["a.mkv", "b.mkv", "c.mkv"]))
        const list = child("fileList")
        tryCompare(list, "count", 3)
        mouseClick(child("action", row(1)))
        compare(batch.model.count, 2)
        compare(batch.model.data(batch.model.index(1, 0), BatchModel.NameRole), "c.mkv")
    }

    readonly property string filmDescription:
        "Input #0, matroska,webm, from 'film.mkv':\n" +
        "  Duration: 00:01:00.00, start: 0.000000, bitrate: 900 kb/s\n" +
        "  Stream #0:0: Video: h264 (High), yuv420p(progressive), 1280x720, 30 fps, 30 tbr, 1k tbn (default)\n" +
        "  Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp (default)\n" +
        "  Stream #0:2(fre): Audio: aac (LC), 48000 Hz, stereo, fltp\n" +
        "  Stream #0:3(eng): Subtitle: subrip\n" +
        "  Stream #0:4(fre): Subtitle: dvd_subtitle, 720x480\n" +
        "At least one output file must be specified\n"
    readonly property string clipDescription:
        "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'clip.mp4':\n" +
        "  Duration: 00:00:05.00, start: 0.000000, bitrate: 900 kb/s\n" +
        "  Stream #0:0[0x1](und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 640x360, 30 fps, 30 tbr, 15360 tbn (default)\n" +
        "  Stream #0:1[0x2](und): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp (default)\n" +
        "At least one output file must be specified\n"

    // In a list the note beside the container speaks for the rows described
    // so far, and follows them as their descriptions come.
    function test_streamNoteForTheList() {
        win.addSources(sources("note", ["a.mkv", "b.mkv", "c.mp4"]))
        const note = child("noteStreams")
        child("comboContainer").currentIndex = 3 // .mov
        const loss = "The .mov will hold 1 of 2 subtitles: picture subtitles do not fit."
        files.describeRow(batch, 0, filmDescription)
        tryCompare(note, "text", loss)
        files.describeRow(batch, 1, filmDescription)
        tryCompare(note, "text", "All 2 files: " + loss)
        files.describeRow(batch, 2, clipDescription)
        tryCompare(note, "text", "2 of 3 files: " + loss)
        verify(note.visible)
        // Into .mkv everything goes: nothing to say.
        child("comboContainer").currentIndex = 0
        compare(note.text, "")
        child("comboContainer").currentIndex = 3
        // The removed rows no longer count.
        verify(batch.model.remove(0))
        tryCompare(note, "text", "1 of 2 files: " + loss)
    }

    // Files that are not media fail each on its own, and one alert sums the list up.
    function test_startSumsUp() {
        win.addSources(sources("start", ["broken one.mkv", "broken two.mkv"]))
        const start = child("btnStart")
        verify(start.enabled)
        mouseClick(start)
        const alert = opened("alertDlg")
        compare(alert.title, "Conversion failed")
        const desc = child("label1", alert.contentItem).text
        verify(desc.startsWith("0 converted, 2 failed"), desc)
        verify(desc.indexOf("broken one.mkv, broken two.mkv") > 0, desc)
        alert.close()
        tryCompare(alert, "visible", false)
        const first = row(0)
        compare(child("action", first).text, "Show output")
        verify(child("retry", first).visible)
        verify(!files.exists(fixtureDir + "/start/broken one.mkv.mkv"))
        // Try again puts the row back to waiting.
        mouseClick(child("retry", first))
        compare(child("detail", row(0)).text, "Waiting")
        verify(start.enabled)
    }
}
