import QtQuick
import QtQuick.Controls
import QtTest
import OstrevanQml

// The window and its dialogs in each language: every text is translated and
// none is cut off, runs over its control or leaves the fixed window.
TestCase {
    id: testCase
    name: "Languages"
    when: windowShown

    property var win: null

    function child(name, root = win) {
        const found = findChild(root, name)
        verify(found, "no child named " + name)
        return found
    }

    // English first, as the sources have it.
    function languageRows() {
        return [{ tag: "en", code: "" }].concat(languages.available.map(code => ({ tag: code, code: code })))
    }

    function init() {
        files.remove(files.settingsFile)
    }

    function cleanup() {
        win = null
        languages.use("")
    }

    function open(code) {
        verify(languages.use(code), "no translation " + code)
        const component = Qt.createComponent("qrc:/OstrevanQml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = createTemporaryObject(component, testCase)
        verify(win)
        waitForRendering(win.contentItem)
    }

    function describe(item) {
        return (item.objectName || String(item)) + " \"" + (item.text !== undefined ? item.text : "") + "\""
    }

    // Every visible text and control under root: a control as wide as it
    // needs, a text no wider than its item and not elided (but for those
    // named in elided, which show the rest in a tool tip), all of it inside
    // the window.
    function checkFits(root, elided = []) {
        let seen = 0
        const visit = item => {
            if (!item.visible || item.opacity === 0)
                return
            const isControl = item instanceof Button || item instanceof ComboBox || item instanceof TextField
            const isText = !isControl && typeof item.text === "string" && item.contentWidth !== undefined
                && item.cursorPosition === undefined && item.text !== ""
            if (isControl) {
                verify(item.implicitWidth <= item.width + 0.5,
                       describe(item) + " needs " + item.implicitWidth + ", has " + item.width)
                ++seen
            }
            if (isText) {
                verify(item.contentWidth <= item.width + 0.5,
                       describe(item) + " is " + item.contentWidth + " wide in " + item.width)
                if (item.truncated !== undefined && elided.indexOf(item.objectName) < 0)
                    verify(!item.truncated, describe(item) + " is cut off")
                ++seen
            }
            if (isControl || isText) {
                const right = item.mapToItem(win.contentItem, item.width, 0).x
                verify(right <= win.width + 0.5, describe(item) + " ends at " + right)
            }
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(root)
        return seen
    }

    function test_windowFits_data() {
        return languageRows()
    }

    function test_windowFits(data) {
        open(data.code)
        // A note beside each codec list, words in the bar.
        child("comboContainer").currentIndex = 1 // .mp4
        child("comboAudio").currentIndex = 5 // G.711
        child("runStatus").begin()
        child("runStatus").report(4 * 60000, 10 * 60000, 80000)
        waitForRendering(win.contentItem)
        verify(child("noteAudio").visible)
        verify(checkFits(win.contentItem) >= 15)
        checkFits(win.footer)
        // Longer words take more lines, never a taller form.
        verify(child("noteQuality").visible && child("notePicture").visible)
        compare(child("progressBar").mapToItem(win.contentItem, 0, 0).y, 396)
        compare(win.width, 510)
        compare(win.height, 496)
        if (data.code !== "") {
            verify(child("btnStart").text !== "Start", "not translated")
            verify(child("comboVideo").displayText !== "Same as source", "codec list not translated")
        }
        // The list keeps the labels that the back-end stores.
        compare(child("backend").dstVideoCodec, "Same as source")
    }

    function test_partNotesFit_data() {
        return languageRows()
    }

    // What is said of a part, in its three small lines beside From and To.
    function test_partNotesFit(data) {
        open(data.code)
        const backend = child("backend")
        backend.srcFileName = fixtureDir + "/source.mkv"
        const note = child("notePart")
        const from = child("txtFrom")
        const to = child("txtTo")
        // Before and after the source is described: without a length, then a minute long.
        for (const [description, cases] of [
                 [null, [["abc", ""], ["0:30", "10"]]],
                 ["  Stream #0:0: Video: h264, yuv420p, 1280x720, 30 fps\n", [["10", ""]]],
                 ["  Duration: 00:01:00.00, start: 0.000000, bitrate: 900 kb/s\n"
                  + "  Stream #0:0: Video: h264, yuv420p, 1280x720, 30 fps\n", [["1:30", ""], ["10", "2:00"]]]]) {
            if (description !== null)
                files.describe(backend, "Input #0, matroska,webm, from 'source.mkv':\n" + description)
            for (const [start, end] of cases) {
                from.text = start
                to.text = end
                waitForRendering(win.contentItem)
                verify(note.visible, start + "-" + end)
                checkFits(child("mainrect"))
            }
        }
        compare(child("progressBar").mapToItem(win.contentItem, 0, 0).y, 396)
    }

    function test_dialogsFit_data() {
        const alerts = [
            { tag: "done", title: "Conversion done", desc: "The conversion completed successfully.", action: true },
            { tag: "same file", title: "Conversion failed",
              desc: "The destination is the same file as the source. Choose another destination.",
              action: false },
        ]
        const rows = []
        for (const language of languageRows()) {
            for (const alert of alerts)
                rows.push({ tag: language.tag + " " + alert.tag, code: language.code, title: alert.title,
                            desc: alert.desc, action: alert.action })
        }
        return rows
    }

    function test_dialogsFit(data) {
        open(data.code)
        const backend = child("backend")
        backend.dstFileName = "/tmp/out.mp4"
        backend.alertTitle = data.title
        backend.alertDesc = data.desc
        backend.mustAlert = true
        child("dialogs").showBackEndAlert()
        const alert = child("alertDlg")
        tryCompare(alert, "opened", true)
        if (data.code !== "")
            verify(alert.title !== data.title, "title not translated")
        const action = child("btnAction", alert)
        compare(action.visible, data.action)
        // What the window compares stays English; what the button says does not.
        if (data.action) {
            compare(alert.action, "Show in folder")
            if (data.code !== "")
                verify(action.text !== alert.action, "offer not translated")
        }
        checkFits(alert.contentItem)
        checkFits(alert.header)
        checkFits(alert.footer)
        verify(alert.width <= win.width, "alert " + alert.width + " wide")
        alert.close()
        tryCompare(alert, "visible", false)

        child("dialogs").made(child("promptDlgLoader")).open()
        const prompt = child("promptDlg")
        tryCompare(prompt, "opened", true)
        checkFits(prompt.contentItem)
        checkFits(prompt.header)
        checkFits(prompt.footer)
        verify(prompt.width <= win.width, "prompt " + prompt.width + " wide")
        prompt.close()
    }

    function test_estimateFits_data() {
        return languageRows()
    }

    // The longest estimate, beside Stop: cut to its place, the rest in its
    // tool tip, and the buttons where they were.
    function test_estimateFits(data) {
        open(data.code)
        const backend = child("backend")
        const stop = child("btnStop")
        const stopAt = stop.mapToItem(win.contentItem, 0, 0)
        backend.srcFileName = "/film.mkv"
        backend.dstFileName = "/film converted.mkv"
        backend.dstVideoCodec = "H.264"
        files.describe(backend,
                       "Input #0, matroska,webm, from 'film.mkv':\n" +
                       "  Duration: 01:32:00.00, start: 0.000000, bitrate: 900 kb/s\n" +
                       "  Stream #0:0: Video: h264 (High), yuv420p(progressive), 1920x1080, 24 fps, 24 tbr, 1k tbn\n" +
                       "  Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp\n" +
                       "At least one output file must be specified\n")
        const line = child("sizeEstimate")
        verify(line.visible)
        verify(line.text.endsWith("1:32:00 · 1920×1080"), line.text)
        if (data.code !== "")
            verify(!line.text.startsWith("Size not known"), "not translated")
        tryVerify(() => line.mapToItem(win.contentItem, 0, 0).x >= stop.mapToItem(win.contentItem, stop.width, 0).x)
        waitForRendering(win.contentItem)
        checkFits(win.contentItem, ["sizeEstimate", "lblSourceSummary"])
        compare(stop.mapToItem(win.contentItem, 0, 0).x, stopAt.x)
        compare(stop.mapToItem(win.contentItem, 0, 0).y, stopAt.y)
        compare(win.width, 510)
        compare(win.height, 496)
    }

    function test_listFits_data() {
        return languageRows()
    }

    // A list of files: the form's folder words, each kind of row with its
    // buttons, and the question asked when the window closes.
    function test_listFits(data) {
        open(data.code)
        const folder = fixtureDir + "/languages-" + (data.code || "en")
        files.remove(folder)
        const names = ["converting.mkv", "done.mkv", "failed.mkv", "stopped.mkv", "waiting.mkv"]
        names.forEach(name => verify(files.touch(folder + "/" + name)))
        win.addSources(names.map(name => folder + "/" + name))
        const model = child("batch").model
        verify(files.runNext(model, BatchModel.Converting))
        verify(files.runNext(model, BatchModel.Done))
        verify(files.runNext(model, BatchModel.Failed,
                             "Quillrun ended before the conversion was complete.\nInvalid data found when processing input"))
        verify(files.runNext(model, BatchModel.Stopped))
        tryCompare(child("fileList"), "count", 5)
        waitForRendering(win.contentItem)
        compare(win.width, 880)
        compare(win.height, 860)
        // A row's name, contents and cause may be longer than their place;
        // their tool tips show the whole.
        verify(checkFits(win.contentItem, ["name", "summary", "result"]) >= 35)
        const detail = row => model.data(model.index(row, 0), BatchModel.DetailRole)
        if (data.code !== "") {
            verify(child("btnBrowseDst").Accessible.name !== "Browse for the destination folder",
                   "not translated")
            verify(detail(4) !== "Waiting", "row not translated")
            const cause = detail(2).split("\n")
            verify(cause[0] !== "Quillrun ended before the conversion was complete.", "cause not translated")
            // The tool's own words stay as it printed them.
            compare(cause[1], "Invalid data found when processing input")
        }
        win.close()
        const ask = child("quitDlg")
        tryCompare(ask, "opened", true)
        checkFits(ask.contentItem)
        checkFits(ask.header)
        checkFits(ask.footer)
        verify(ask.width <= win.width, "question " + ask.width + " wide")
        ask.close()
        tryCompare(ask, "visible", false)
    }
}
