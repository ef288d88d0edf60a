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

    // The bar, its words and the title follow the whole list, from Start to
    // the end; after Stop the bar says so and keeps its fill.
    function test_barFollowsTheList() {
        const bar = child("progressBar")
        const words = child("progressText")
        const status = child("runStatus")
        win.addSources(sources("progress", ["a.mkv", "b.mkv", "c.mkv"]))
        const start = child("btnStart")

        // Start, and Stop before any tool has answered.
        mouseClick(start)
        compare(words.text, "0 of 3 · 0 %")
        compare(win.title, "0 % · Ostrevan")
        compare(bar.value, 0)
        mouseClick(child("btnStop"))
        compare(words.text, "Stopped")
        compare(win.title, "Ostrevan")
        verify(!batch.running)
        tryVerify(() => start.enabled, 10000, "Start did not come back")

        // Every step the rows take shows on the bar and in the title.
        const seen = []
        const record = () => seen.push([words.text, win.title, bar.value])
        status.changed.connect(record)
        mouseClick(start)
        const alert = opened("alertDlg")
        status.changed.disconnect(record)
        compare(alert.title, "Conversion failed")
        const texts = seen.map(step => step[0])
        for (const [text, title] of [["0 of 3 · 0 %", "0 % · Ostrevan"],
                                     ["1 of 3 · 33 %", "33 % · Ostrevan"],
                                     ["2 of 3 · 66 %", "66 % · Ostrevan"],
                                     ["3 of 3 · 100 %", "100 % · Ostrevan"]]) {
            const at = texts.indexOf(text)
            verify(at >= 0, text + " not among " + JSON.stringify(texts))
            compare(seen[at][1], title)
        }
        // The bar only fills up.
        for (let i = 1; i < seen.length; ++i)
            verify(seen[i][2] >= seen[i - 1][2], JSON.stringify(seen))
        // The end: a full bar, no words, the plain title.
        compare(words.text, "")
        compare(win.title, "Ostrevan")
        compare(bar.value, 1)
        compare(child("progressFill").width, bar.width)
        alert.close()
    }
}
