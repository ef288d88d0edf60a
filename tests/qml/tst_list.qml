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

    // Key events go to the active window, so the window under test must be it.
    function pressEscape() {
        win.requestActivate()
        tryCompare(win, "active", true)
        keyClick(Qt.Key_Escape)
    }

    // A list file as the last session would have left it.
    function leaveList(paths) {
        const rows = paths.map(path => ({ source: path, state: "waiting" }))
        verify(files.write(files.listFile, JSON.stringify({ format: "ostrevan-list", version: 1,
                                                            container: ".mkv", rows: rows })))
    }

    function savedSources() {
        if (!files.exists(files.listFile))
            return []
        return JSON.parse(files.read(files.listFile)).rows.map(row => row.source)
    }

    function init() {
        files.remove(files.settingsFile)
        files.remove(files.listFile)
        win = createWindow()
        backend = child("backend")
        batch = child("batch")
    }

    function cleanup() {
        // Other windows, here and in the other tests, would be offered it.
        files.remove(files.listFile)
        win = null
        backend = null
        batch = null
    }

    function test_oneSourceKeepsTheForm() {
        const paths = sources("one", ["a.mkv"])
        win.addSources(paths)
        compare(backend.srcFileName, paths[0])
        verify(!win.listMode)
        compare(win.height, 496)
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
        tryCompare(win, "height", 860)
        compare(win.width, 880)
        const list = child("fileList")
        verify(list.visible)
        tryCompare(list, "count", 3)
        compare(child("status", row(0)).text, "Waiting")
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

    // A list is the window's main view: it takes the window's height, which
    // the user can change and which the next list opens at; its head says
    // what the list holds and will write; the keyboard is on its rows.
    function test_listIsTheMainView() {
        win.addSources(sources("main view", ["a.mkv", "b.mkv", "c.mkv"]))
        const list = child("fileList")
        const rect = child("mainrect")
        tryCompare(list, "count", 3)
        verify(win.maximumWidth > win.minimumWidth && win.maximumHeight > win.minimumHeight)
        const bottom = () => list.mapToItem(rect, 0, list.height).y
        compare(bottom(), rect.height)
        win.height += 100
        tryCompare(rect, "height", win.height - win.footer.height)
        compare(bottom(), rect.height)

        // 19 bytes each; the length counts once the rows are described.
        compare(child("listHeadline").text, "3 files · 57 bytes")
        files.describeRow(batch, 0, filmDescription)
        files.describeRow(batch, 1, clipDescription)
        tryCompare(child("listHeadline"), "text", "3 files · 1:05 · 57 bytes")
        verify(child("summary", row(0)).text.startsWith("1:00 · H.264 1280×720"), child("summary", row(0)).text)
        compare(child("summary", row(2)).text, "…")
        child("comboVideo").currentIndex = child("comboVideo").find("H.264")
        child("comboAudio").currentIndex = child("comboAudio").find("AAC")
        compare(child("listWrites").text, "Writes .mkv · video: H.264 · audio: AAC")
        // The list's size follows the form: H.264's is known only by converting,
        // AAC's from its rate.
        compare(child("listEstimate").text, "Size not known before converting · longest 1:00")
        child("comboVideo").currentIndex = child("comboVideo").find("None")
        tryVerify(() => /^About .* in all · longest 1:00$/.test(child("listEstimate").text),
                  5000, child("listEstimate").text)
        child("comboVideo").currentIndex = child("comboVideo").find("H.264")
        // The heads stand over their columns.
        const heads = child("listHeads")
        for (const [i, name] of ["name", "summary", "status", "result"].entries())
            compare(heads.children[i].mapToItem(rect, 0, 0).x, child(name, row(0)).mapToItem(rect, 0, 0).x)

        // The keyboard is on the rows: arrows move, Delete removes a
        // waiting row, Ctrl+Return starts.
        win.requestActivate()
        tryCompare(win, "active", true)
        tryVerify(() => list.activeFocus, 5000, "the keyboard is not on the list")
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        keyClick(Qt.Key_Delete)
        compare(batch.model.count, 2)
        compare(batch.model.data(batch.model.index(1, 0), BatchModel.NameRole), "c.mkv")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        const alert = opened("alertDlg")
        compare(alert.title, "None converted")
        alert.close()
        tryCompare(alert, "visible", false)

        // The size the list was left at is the next list's.
        win.width = 1000
        win.height = 800
        while (batch.model.count > 0)
            verify(batch.model.remove(0))
        tryCompare(win, "width", 510)
        compare(win.height, 496)
        compare(win.maximumHeight, 496)
        win.addSources(sources("main view again", ["d.mkv", "e.mkv"]))
        tryCompare(win, "width", 1000)
        compare(win.height, 800)
        win.close()
        mouseClick(child("btnAccept", opened("quitDlg")))
        tryCompare(win, "visible", false)
        win = createWindow()
        batch = child("batch")
        win.addSources(sources("main view later", ["f.mkv", "g.mkv"]))
        tryCompare(win, "width", 1000)
        compare(win.height, 800)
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

    // A list's part is judged by its times alone: each row has its own
    // length, not that of the source the form held before.
    function test_partOfEveryRow() {
        const paths = sources("part", ["a.mkv", "b.mkv", "c.mkv"])
        backend.srcFileName = paths[0]
        files.describe(backend, "Input #0, matroska,webm, from 'a.mkv':\n"
                       + "  Duration: 00:01:00.00, start: 0.000000, bitrate: 900 kb/s\n"
                       + "  Stream #0:0: Video: h264 (High), yuv420p, 1280x720, 30 fps, 30 tbr, 1k tbn\n")
        win.addSources(paths.slice(1))
        verify(win.listMode)
        const start = child("btnStart")
        const note = child("notePart")
        child("txtFrom").text = "1:30"
        compare(note.text, "")
        verify(start.enabled)
        child("txtTo").text = "1:00"
        compare(note.text, "The part ends before it starts: From must come before To.")
        verify(!start.enabled)
        child("txtTo").text = "2:00"
        compare(note.text, "")
        verify(start.enabled)
    }

    // Files that are not media fail each on its own, and one alert sums the list up.
    function test_startSumsUp() {
        win.addSources(sources("start", ["broken one.mkv", "broken two.mkv"]))
        const start = child("btnStart")
        verify(start.enabled)
        mouseClick(start)
        const alert = opened("alertDlg")
        compare(alert.title, "None converted")
        const desc = child("label1", alert.contentItem).text
        // Each failed file named with the plain words its row shows (the
        // single file's alert words: here no tool is found), not the tool's line.
        const lines = desc.split("\n")
        compare(lines.length, 2, desc)
        for (const [i, name] of ["broken one.mkv", "broken two.mkv"].entries()) {
            const label = child("result", row(i))
            const detail = label.text
            compare(detail, "The converter, Quillrun, could not be started. Reinstall Ostrevan to "
                            + "put it back.\nQuillrun not found.")
            compare(lines[i], name + ": " + detail.split("\n")[0])
            // The row has room for a line, cut short; the whole on hover.
            verify(label.truncated)
            compare(label.ToolTip.text, detail)
        }
        alert.close()
        tryCompare(alert, "visible", false)
        const first = row(0)
        compare(child("action", first).text, "Show output")
        verify(child("retry", first).visible)
        verify(!files.exists(fixtureDir + "/start/broken one.mkv.mkv"))
        // Try again puts the row back to waiting.
        mouseClick(child("retry", first))
        compare(child("status", row(0)).text, "Waiting")
        compare(child("result", row(0)).text, "")
        verify(start.enabled)
    }

    function test_closeAsksFirst_data() {
        return [
            { tag: "cancel", key: false, quit: false },
            { tag: "escape", key: true, quit: false },
            { tag: "quit", key: false, quit: true },
            // Quit has the keyboard when the question opens.
            { tag: "quit with Space", key: true, quit: true },
        ]
    }

    // Closing with files not converted asks; only Quit closes, and the files
    // are kept for the next start.
    function test_closeAsksFirst(data) {
        const paths = sources("close", ["a.mkv", "b.mkv"])
        win.addSources(paths)
        verify(win.listMode)
        win.close()
        const ask = opened("quitDlg")
        verify(win.visible)
        verify(child("label1", ask).text.indexOf("2") >= 0, child("label1", ask).text)
        compare(child("btnAccept", ask).text, "Quit")
        if (data.quit) {
            if (data.key) {
                win.requestActivate()
                tryCompare(win, "active", true)
                tryVerify(() => child("btnAccept", ask).activeFocus)
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(child("btnAccept", ask))
            }
            tryCompare(win, "visible", false)
            compare(savedSources(), paths)
            return
        }
        if (data.key)
            pressEscape()
        else
            mouseClick(child("btnOther", ask))
        tryCompare(ask, "visible", false)
        verify(win.visible)
        compare(batch.model.count, 2)
        verify(!files.exists(files.listFile))
        // A list with nothing left to convert closes at once and keeps nothing.
        batch.model.remove(1)
        batch.model.remove(0)
        win.close()
        tryCompare(win, "visible", false)
        verify(!files.exists(files.listFile))
    }

    function test_failedSaveHoldsTheWindow_data() {
        return [
            { tag: "room made, closed again", lose: false },
            { tag: "closed anyway", lose: true },
        ]
    }

    // A list that cannot be kept is said, and the window stays open; each close
    // asks again until the list is kept or the user agrees to lose it. A
    // folder where the list goes stands for a full disk here: it stops root
    // too. (tst_batchstore fills a disk for the save itself.)
    function test_failedSaveHoldsTheWindow(data) {
        const paths = sources("unsaved", ["a.mkv", "b.mkv"])
        win.addSources(paths)
        verify(files.makeFolder(files.listFile + "/in the way"))
        win.close()
        mouseClick(child("btnAccept", opened("quitDlg")))
        const ask = opened("unsavedDlg")
        verify(win.visible)
        const said = child("label1", ask).text
        verify(said.indexOf(files.listFile) >= 0, said)
        compare(child("btnAccept", ask).text, "Close anyway")
        mouseClick(child("btnOther", ask))
        tryCompare(ask, "visible", false)
        verify(win.visible)
        compare(batch.model.count, 2)

        // The user makes room, or not, and closes again.
        if (!data.lose)
            files.remove(files.listFile)
        win.close()
        if (data.lose)
            mouseClick(child("btnAccept", opened("unsavedDlg")))
        tryCompare(win, "visible", false)
        if (data.lose)
            files.remove(files.listFile)
        compare(savedSources(), data.lose ? [] : paths)
    }

    // One file closes as ever, without a question.
    function test_oneFileClosesAtOnce() {
        const paths = sources("closeone", ["a.mkv"])
        win.addSources(paths)
        verify(!win.listMode)
        win.close()
        tryCompare(win, "visible", false)
        compare(findChild(win, "quitDlg"), null)
        verify(!files.exists(files.listFile))
    }

    function test_lastSessionOffered_data() {
        return [
            // Kept until the window closes and saves the list anew.
            { tag: "go on", answer: "btnAccept", rows: 2, kept: true },
            { tag: "discard", answer: "btnOther", rows: 0, kept: false },
            { tag: "escape", answer: "", rows: 0, kept: true },
        ]
    }

    // The last session's files come back only if the user wants them; until
    // he says, closing keeps them.
    function test_lastSessionOffered(data) {
        const paths = sources("offer", ["a.mkv", "b.mkv"])
        leaveList(paths)
        win = createWindow()
        batch = child("batch")
        const offer = opened("offerDlg")
        compare(batch.model.count, 0)
        verify(child("label1", offer).text.indexOf("2") >= 0, child("label1", offer).text)
        compare(child("btnAccept", offer).text, "Go on")
        compare(child("btnOther", offer).text, "Discard")
        if (data.answer !== "")
            mouseClick(child(data.answer, offer))
        else
            pressEscape()
        tryCompare(offer, "visible", false)
        compare(batch.model.count, data.rows)
        compare(win.listMode, data.rows > 0)
        compare(files.exists(files.listFile), data.kept)
        if (data.rows > 0) {
            compare(batch.model.data(batch.model.index(0, 0), BatchModel.SourceRole), paths[0])
            return
        }
        win.close()
        tryCompare(win, "visible", false)
        compare(savedSources(), data.kept ? paths : [])
    }

    // Files added while the offer is unanswered are kept beside the offered ones.
    function test_unansweredOfferKeepsBoth() {
        const old = sources("offerboth/old", ["a.mkv"])
        leaveList(old)
        win = createWindow()
        batch = child("batch")
        opened("offerDlg")
        const fresh = sources("offerboth/new", ["b.mkv", "c.mkv"])
        win.addSources(fresh)
        win.close()
        const ask = opened("quitDlg")
        mouseClick(child("btnAccept", ask))
        tryCompare(win, "visible", false)
        compare(savedSources(), old.concat(fresh))
    }

    function test_folderDialog_data() {
        return [
            { tag: "the field's folder", field: "out", opens: "out" },
            // Empty: beside each source, so it starts beside the first.
            { tag: "beside the sources", field: "", opens: "" },
        ]
    }

    // In a list the destination's Browse picks a folder.
    function test_folderDialog(data) {
        const paths = sources("folder", ["a.mkv", "b.mkv"])
        win.addSources(paths)
        const base = fixtureDir + "/folder"
        if (data.field !== "") {
            verify(files.makeFolder(base + "/" + data.field))
            batch.model.folder = base + "/" + data.field
        }
        const browse = child("btnBrowseDst")
        verify(browse.enabled)
        compare(browse.Accessible.name, "Browse for the destination folder")
        // The form is laid out anew for the list before a click can find the button.
        waitForRendering(win.contentItem)
        tryVerify(() => child("fileList").y > browse.y)
        mouseClick(browse)
        tryVerify(() => { const found = findChild(win, "folderDialog"); return found !== null && found.visible })
        const dialog = child("folderDialog")
        const opens = data.opens === "" ? base : base + "/" + data.opens
        compare(String(dialog.currentFolder), String(files.address(opens)))
        verify(dialog.title.indexOf("folder") >= 0, dialog.title)
        const other = base + "/other"
        verify(files.makeFolder(other))
        dialog.selectedFolder = files.address(other)
        dialog.accept()
        tryCompare(dialog, "visible", false)
        compare(batch.model.folder, other)
        compare(child("txtDest").text, other)
    }

    // A running list pauses and goes on from the button beside Start and
    // Stop, by mouse and by keyboard; the bar and the rows say "Paused"; Stop
    // works while paused.
    function test_pauseAndGoOn() {
        const pause = child("btnPause")
        const start = child("btnStart")
        const stop = child("btnStop")
        const words = child("progressText")
        files.useFakeTool(batch)
        win.addSources(sources("pause", ["a.mkv", "b.mkv"]))
        // Described, the rows start at once; the fake tool runs until stopped.
        files.describeRow(batch, 0, clipDescription)
        files.describeRow(batch, 1, clipDescription)
        verify(pause.visible)
        verify(!pause.enabled)
        compare(pause.text, "Pause")

        mouseClick(start)
        verify(batch.running)
        verify(pause.enabled)
        compare(child("status", row(0)).text, "Converting")
        mouseClick(pause)
        verify(batch.paused)
        verify(batch.running)
        compare(pause.text, "Go on")
        compare(pause.Accessible.name, "Go on with the list")
        compare(words.text, "Paused · 0 of 2 · 0 %")
        compare(win.title, "Paused · 0 % · Ostrevan")
        compare(child("status", row(0)).text, "Paused")
        compare(child("status", row(1)).text, "Paused")
        verify(stop.enabled)
        verify(!start.enabled)

        // The keyboard reaches it from Stop, and Space or Return press it.
        win.requestActivate()
        tryCompare(win, "active", true)
        stop.forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(pause.activeFocus)
        keyClick(Qt.Key_Space)
        verify(!batch.paused)
        compare(pause.text, "Pause")
        compare(pause.Accessible.name, "Pause the list")
        compare(words.text, "0 of 2 · 0 %")
        compare(win.title, "0 % · Ostrevan")
        compare(child("status", row(0)).text, "Converting")
        keyClick(Qt.Key_Return)
        verify(batch.paused)

        mouseClick(stop)
        verify(!batch.running)
        verify(!batch.paused)
        compare(words.text, "Stopped")
        compare(pause.text, "Pause")
        verify(!pause.enabled)
        compare(child("status", row(0)).text, "Stopped")
        compare(child("status", row(1)).text, "Stopped")
        tryVerify(() => start.enabled, 20000, "Start did not come back")
    }

    // Closing while paused asks as while running, and keeps the rows not
    // converted, the held ones too.
    function test_closeWhilePaused() {
        files.useFakeTool(batch)
        const paths = sources("closepaused", ["a.mkv", "b.mkv"])
        win.addSources(paths)
        files.describeRow(batch, 0, clipDescription)
        files.describeRow(batch, 1, clipDescription)
        mouseClick(child("btnStart"))
        mouseClick(child("btnPause"))
        verify(batch.paused)
        win.close()
        const ask = opened("quitDlg")
        mouseClick(child("btnAccept", ask))
        tryCompare(win, "visible", false)
        compare(savedSources(), paths)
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
        compare(alert.title, "None converted")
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
