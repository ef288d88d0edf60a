import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest

TestCase {
    id: testCase
    name: "Window"
    when: windowShown

    property var win: null
    property var backend: null

    readonly property string siteLink: "<a href='https://ostrevan.org'>https://ostrevan.org</a>"
    readonly property string existingSource: fixtureDir + "/source.mkv"
    readonly property string existingDest: fixtureDir + "/existing.mp4"
    readonly property string missingFile: fixtureDir + "/missing.mkv"

    // Stands in for another program: what it copies lands on the clipboard.
    TextInput {
        id: clipboardSource
        visible: false
    }

    // Another program again, which pastes whole lines.
    TextEdit {
        id: clipboardReader
        visible: false
    }

    SignalSpy {
        id: startSpy
        signalName: "btnStart"
    }

    SignalSpy {
        id: stopSpy
        signalName: "btnStop"
    }

    SignalSpy {
        id: tickSpy
        signalName: "triggered"
    }

    function createWindow() {
        const component = Qt.createComponent("qrc:/OstrevanQml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const created = createTemporaryObject(component, testCase)
        verify(created)
        return created
    }

    function child(name) {
        const found = findChild(win, name)
        verify(found, "no child named " + name)
        return found
    }

    // The window makes each dialog the first time it needs it.
    readonly property var dialogNames: ["alertDlg", "promptDlg", "outputDlg", "openFileDialog",
                                        "saveFileDialog", "folderDialog", "quitDlg", "offerDlg"]

    // A dialog made the way the window makes it, e.g. to set it up.
    function made(name) {
        return child("dialogs").made(child(name + "Loader"))
    }

    function showing(name, window = win) {
        const found = findChild(window, name)
        return found !== null && found.visible
    }

    // Waits for the window to make and open a dialog, and returns it. A dialog
    // sits on whole pixels, or its frame blurs when drawn with OpenGL.
    function opened(name) {
        tryVerify(() => { const found = findChild(win, name); return found !== null && found.opened },
                  5000, name + " did not open")
        const dialog = findChild(win, name)
        compare(dialog.x, Math.round(dialog.x), name + " x")
        compare(dialog.y, Math.round(dialog.y), name + " y")
        return dialog
    }

    // Key events go to the active window, so the window under test must be it.
    function activateWindow() {
        win.requestActivate()
        tryCompare(win, "active", true)
    }

    // The address a file dialog gives for a local path, as on the platform.
    function fileUrl(path) {
        return (Qt.platform.os === "windows" ? "file:///" : "file://") + path
    }

    // A folder that is absolute on the platform, e.g. "C:/Out" or "/tmp/Out".
    function absolute(folder) {
        return (Qt.platform.os === "windows" ? "C:/" : "/tmp/") + folder
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // The form's labels: those on show.
    function labels() {
        const found = []
        const visit = item => {
            if (!item.visible)
                return
            if (item instanceof Label)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(child("mainrect"))
        return found
    }

    function init() {
        // Every window starts from nothing remembered.
        files.remove(files.settingsFile)
        files.remove(files.listFile)
        win = createWindow()
        backend = child("backend")
        startSpy.target = backend
        startSpy.clear()
        stopSpy.target = backend
        stopSpy.clear()
        tickSpy.target = child("timer")
        tickSpy.clear()
    }

    function cleanup() {
        win = null
        backend = null
    }

    // Runs before any event is processed, so the first tick cannot have come yet.
    function test_a_initialState() {
        verify(win.visible)
        compare(win.title, "Ostrevan")
        verify(!win.guiReady)
        compare(child("txtSource").text, "")
        compare(child("txtSource").placeholderText, "Enter source file name")
        compare(child("txtDest").text, "")
        compare(child("txtDest").placeholderText, "Enter destination file name")
        compare(child("comboContainer").currentText, ".mkv")
        compare(child("comboVideo").currentText, "Same as source")
        compare(child("comboAudio").currentText, "Same as source")
        compare(backend.dstVideoCodec, "Same as source")
        compare(backend.dstAudioCodec, "Same as source")
        compare(child("progressBar").value, 0)
        verify(!child("btnStart").enabled)
        verify(!child("btnStop").enabled)
        // One file does not pause: only a list shows the button.
        verify(!child("btnPause").visible)
        // No dialog is made before it is needed.
        for (const name of dialogNames)
            compare(findChild(win, name), null, name)
        compare(labels().map(label => label.text),
                ["Starting point:", "Source File:", "Destination File:", "Container:", "Video codec:",
                 "Audio codec:", "Quality:", "Picture size:", "Part:"])
        compare(child("comboStart").displayText, "Keep everything")
        compare(child("comboQuality").currentText, "Standard")
        compare(child("comboPicture").currentText, "Same as source")
        compare(child("txtFrom").text, "")
        compare(child("txtTo").text, "")
    }

    function test_lists_data() {
        return [
            {
                tag: "container", combo: "comboContainer",
                entries: [".mkv", ".mp4", ".ts", ".mov", ".avi", ".flv", ".mpeg", ".wmv", ".wma",
                          ".m4v", ".m4a", ".asf", ".wav", ".flac", ".ac3", ".aiff", ".au", ".aac",
                          ".ra", ".webm", ".mp3", ".ogg", ".opus", ".gif"]
            },
            {
                tag: "video", combo: "comboVideo",
                entries: ["Same as source", "None", "H.264", "H.265", "MPEG-2", "MJPEG", "ProRes", "VP9",
                          "AV1", "GIF"]
            },
            {
                tag: "audio", combo: "comboAudio",
                entries: ["Same as source", "None", "AAC", "AC-3", "FLAC", "G.711", "MP3", "Opus",
                          "Vorbis"]
            }
        ]
    }

    function test_lists(data) {
        const combo = child(data.combo)
        compare(combo.count, data.entries.length)
        for (let i = 0; i < data.entries.length; ++i)
            compare(combo.textAt(i), data.entries[i])
        compare(combo.width, 140)
    }

    function test_fixedSize() {
        compare(win.width, 510)
        compare(win.height, 496)
        compare(win.minimumWidth, 510)
        compare(win.maximumWidth, 510)
        compare(win.minimumHeight, 496)
        compare(win.maximumHeight, 496)
        // The footer takes its 30 from the same 496.
        compare(child("txtAppInfo").height, 30)
        compare(child("mainrect").width, 510)
        compare(child("mainrect").height, 466)
    }

    function test_footerBeforeAndAfterFirstTick() {
        const footer = child("txtAppInfo")
        compare(footer.textFormat, Text.StyledText)
        compare(footer.text, "&nbsp; Ostrevan  &nbsp; " + siteLink)

        backend.appVersion = "1.0.1"
        verify(!win.guiReady)
        compare(footer.text, "&nbsp; Ostrevan  &nbsp; " + siteLink)

        tryCompare(win, "guiReady", true)
        compare(footer.text, "&nbsp; Ostrevan 1.0.1 &nbsp; " + siteLink)

        // The version is read once; later changes do not reach the footer.
        backend.appVersion = "2.0"
        tickSpy.clear()
        tickSpy.wait()
        compare(footer.text, "&nbsp; Ostrevan 1.0.1 &nbsp; " + siteLink)
    }

    function test_footerCursorOnlyOverLink() {
        const footer = child("txtAppInfo")
        const area = child("footerMouse")
        compare(area.acceptedButtons, Qt.NoButton)

        let linkX = -1
        for (let x = 0; x < footer.width && linkX < 0; x += 2) {
            if (footer.linkAt(x, footer.height / 2) !== "")
                linkX = x + 4
        }
        verify(linkX > 0, "the footer shows no link")
        compare(footer.linkAt(linkX, footer.height / 2), "https://ostrevan.org")

        mouseMove(footer, linkX, footer.height / 2)
        tryCompare(area, "cursorShape", Qt.PointingHandCursor)
        mouseMove(footer, 2, footer.height / 2)
        tryCompare(area, "cursorShape", Qt.ArrowCursor)

        const linkSpy = createTemporaryObject(signalSpyComponent, testCase,
                                              { target: footer, signalName: "linkActivated" })
        mouseClick(footer, 2, footer.height / 2)
        compare(linkSpy.count, 0)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function test_progressFill() {
        const bar = child("progressBar")
        const fill = child("progressFill")
        compare(bar.x, 10)
        compare(bar.width, bar.parent.width - 20)
        compare(fill.width, 0)

        backend.progressValue = 0.25
        compare(bar.value, 0.25)
        fuzzyCompare(fill.width, bar.width / 4, 0.001)
        compare(fill.height, bar.height)
        compare(fill.color.toString(), "#aa0000")

        // The bar grows from its left edge: red up to a quarter, the style's trough beyond.
        const image = grabImage(bar)
        compare(image.pixel(bar.width / 8, bar.height / 2).toString(), "#aa0000")
        verify(image.pixel(bar.width * 3 / 4, bar.height / 2).toString() !== "#aa0000")

        backend.progressValue = 1
        fuzzyCompare(fill.width, bar.width, 0.001)
    }

    function test_startRule_data() {
        return [
            { tag: "both filled", src: "a.mkv", dst: "b.mp4", video: 0, audio: 0, converting: false, enabled: true },
            { tag: "source empty", src: "", dst: "b.mp4", video: 0, audio: 0, converting: false, enabled: false },
            { tag: "destination empty", src: "a.mkv", dst: "", video: 0, audio: 0, converting: false, enabled: false },
            { tag: "both empty", src: "", dst: "", video: 0, audio: 0, converting: false, enabled: false },
            { tag: "blanks only", src: "   ", dst: " ", video: 0, audio: 0, converting: false, enabled: true },
            { tag: "both codecs None", src: "a.mkv", dst: "b.mp4", video: 1, audio: 1, converting: false, enabled: false },
            { tag: "video None", src: "a.mkv", dst: "b.mp4", video: 1, audio: 2, converting: false, enabled: true },
            { tag: "audio None", src: "a.mkv", dst: "b.mp4", video: 2, audio: 1, converting: false, enabled: true },
            { tag: "converting", src: "a.mkv", dst: "b.mp4", video: 0, audio: 0, converting: true, enabled: false }
        ]
    }

    function test_startRule(data) {
        backend.srcFileName = data.src
        backend.dstFileName = data.dst
        child("comboVideo").currentIndex = data.video
        child("comboAudio").currentIndex = data.audio
        backend.isConverting = data.converting

        compare(child("txtSource").text, data.src)
        compare(child("txtDest").text, data.dst)
        compare(child("runButtons").enableBtnStart(), data.enabled)
        compare(child("btnStart").enabled, data.enabled)
    }

    function test_convertingDisablesInputs_data() {
        return [ { tag: "idle", converting: false }, { tag: "converting", converting: true } ]
    }

    function test_convertingDisablesInputs(data) {
        backend.isConverting = data.converting
        // Codecs that let the quality and the picture size be chosen.
        child("comboVideo").currentIndex = 2
        child("comboAudio").currentIndex = 2
        const inputs = ["comboStart", "txtSource", "btnBrowseSrc", "txtDest", "btnBrowseDst",
                        "comboContainer", "comboVideo", "comboAudio", "comboQuality", "comboPicture",
                        "txtFrom", "txtTo"]
        for (const name of inputs)
            compare(child(name).enabled, !data.converting, name)
        for (const label of labels())
            compare(label.enabled, !data.converting, label.text)
        compare(child("btnStop").enabled, data.converting)
    }

    function test_codecLabelsReachBackEnd() {
        child("comboVideo").currentIndex = 2
        child("comboAudio").currentIndex = 3
        compare(backend.dstVideoCodec, "H.264")
        compare(backend.dstAudioCodec, "AC-3")
        child("comboVideo").currentIndex = 6
        child("comboAudio").currentIndex = 1
        compare(backend.dstVideoCodec, "ProRes")
        compare(backend.dstAudioCodec, "None")
    }

    function test_containerPickRewritesDestination() {
        const combo = child("comboContainer")
        const field = child("txtDest")
        backend.dstFileName = "C:/Videos/clip.mkv"
        activateWindow()
        combo.forceActiveFocus()

        keyClick(Qt.Key_Down)
        compare(combo.currentText, ".mp4")
        compare(field.text, "C:/Videos/clip.mp4")
        compare(backend.dstFileName, "C:/Videos/clip.mp4")

        keyClick(Qt.Key_Down)
        compare(field.text, "C:/Videos/clip.ts")
        compare(backend.dstFileName, "C:/Videos/clip.ts")

        // The field still follows the back-end after the rewrite.
        backend.dstFileName = "C:/Other/film.avi"
        compare(field.text, "C:/Other/film.avi")
    }

    function test_containerPickByMouse() {
        const combo = child("comboContainer")
        backend.dstFileName = "C:/Videos/clip.mkv"
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const view = combo.popup.contentItem
        const delegate = view.itemAtIndex(3)
        verify(delegate)
        mouseClick(delegate)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentText, ".mov")
        compare(child("txtDest").text, "C:/Videos/clip.mov")
        compare(backend.dstFileName, "C:/Videos/clip.mov")
    }

    function test_followDestinationOnEditFinished_data() {
        return [
            { tag: "listed", typed: "C:/Videos/clip.avi", container: ".avi" },
            { tag: "other letter case", typed: "C:/Videos/clip.MP4", container: ".mov" },
            { tag: "unlisted", typed: "C:/Videos/clip.mxf", container: ".mov" },
            { tag: "no extension", typed: "C:/Videos/clip", container: ".mov" }
        ]
    }

    function test_followDestinationOnEditFinished(data) {
        const combo = child("comboContainer")
        const field = child("txtDest")
        combo.currentIndex = 3
        compare(field.text, "")

        activateWindow()
        field.forceActiveFocus()
        typeText(data.typed)
        compare(backend.dstFileName, data.typed)
        // Following the name is not a pick: the container stays until the edit ends.
        compare(combo.currentText, ".mov")

        keyClick(Qt.Key_Return)
        compare(combo.currentText, data.container)
        compare(field.text, data.typed)
        compare(backend.dstFileName, data.typed)
    }

    function test_pasteAddressIntoSource() {
        const field = child("txtSource")
        const path = absolute("a.mkv")
        clipboardSource.text = fileUrl(path)
        clipboardSource.selectAll()
        clipboardSource.copy()

        activateWindow()
        field.forceActiveFocus()
        keySequence(StandardKey.Paste)
        compare(field.text, path)
        compare(backend.srcFileName, path)
    }

    function test_openDialogAccepted() {
        const dialog = made("openFileDialog")
        compare(dialog.fileMode, FileDialog.OpenFiles)
        compare(dialog.nameFilters, [
            "Media Files (*.mkv *.mp4 *.ts *.mov *.avi *.flv *.mpeg *.wmv *.wma *.m4v *.m4a *.asf *.wav *.flac *.ac3 *.aiff *.au *.aac *.ra *.webm *.mp3 *.ogg *.opus *.gif )",
            "All Files (*.*)"])

        // An open dialog takes only a file that exists.
        dialog.selectedFile = fileUrl(existingSource)
        dialog.accepted()
        compare(backend.srcFileName, existingSource)
        compare(child("txtSource").text, existingSource)
    }

    function test_saveDialogAccepted() {
        const dialog = made("saveFileDialog")
        compare(dialog.fileMode, FileDialog.SaveFile)
        compare(dialog.nameFilters.length, 24)
        compare(dialog.nameFilters[0], "*.mkv")
        compare(dialog.nameFilters[18], "*.ra")

        const path = absolute("Out/movie.mov")
        dialog.selectedFile = fileUrl(path)
        dialog.accepted()
        compare(child("comboContainer").currentText, ".mov")
        compare(backend.dstFileName, path)
        compare(child("txtDest").text, path)

        // Choosing a container afterwards still rewrites what the dialog gave.
        activateWindow()
        child("comboContainer").forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(backend.dstFileName, absolute("Out/movie.ts"))
        compare(child("txtDest").text, absolute("Out/movie.ts"))
    }

    function test_browseOpensDialogs_data() {
        return [
            { tag: "source", button: "btnBrowseSrc", dialog: "openFileDialog" },
            { tag: "destination", button: "btnBrowseDst", dialog: "saveFileDialog" }
        ]
    }

    function test_browseOpensDialogs(data) {
        compare(findChild(win, data.dialog), null)
        mouseClick(child(data.button))
        tryVerify(() => showing(data.dialog))
        const dialog = child(data.dialog)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(backend.srcFileName, "")
        compare(backend.dstFileName, "")
    }

    function test_startWithMissingSource_data() {
        return [
            { tag: "destination missing", src: missingFile, dst: fixtureDir + "/out.mkv" },
            { tag: "destination exists", src: missingFile, dst: existingDest },
            { tag: "blanks only", src: "   ", dst: "  " }
        ]
    }

    function test_startWithMissingSource(data) {
        backend.srcFileName = data.src
        backend.dstFileName = data.dst
        const start = child("btnStart")
        verify(start.enabled)
        mouseClick(start)

        const alert = opened("alertDlg")
        compare(alert.title, "File not found")
        compare(findChild(alert.contentItem, "label1").text, "The specified source file doesn't exists.")
        verify(!showing("promptDlg"))
        compare(startSpy.count, 0)
    }

    function test_startWithNewDestination() {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        mouseClick(child("btnStart"))
        compare(startSpy.count, 1)
        verify(!showing("alertDlg"))
        verify(!showing("promptDlg"))
    }

    function test_overwritePrompt_data() {
        return [
            { tag: "Yes", answer: "Yes", starts: 1 },
            { tag: "No", answer: "No", starts: 0 },
            { tag: "Escape", answer: "Escape", starts: 0 }
        ]
    }

    function test_overwritePrompt(data) {
        backend.srcFileName = existingSource
        backend.dstFileName = existingDest
        child("comboVideo").currentIndex = 2
        mouseClick(child("btnStart"))

        const prompt = opened("promptDlg")
        compare(prompt.title, "Confirm overwrite")
        verify(!showing("alertDlg"))
        compare(startSpy.count, 0)

        if (data.answer === "Escape") {
            activateWindow()
            keyClick(Qt.Key_Escape)
        } else {
            mouseClick(prompt.standardButton(data.answer === "Yes" ? Dialog.Yes : Dialog.No))
        }
        tryCompare(prompt, "visible", false)
        compare(startSpy.count, data.starts)

        compare(backend.srcFileName, existingSource)
        compare(backend.dstFileName, existingDest)
        compare(child("txtSource").text, existingSource)
        compare(child("txtDest").text, existingDest)
        compare(child("comboContainer").currentText, ".mkv")
        compare(backend.dstVideoCodec, "H.264")
        compare(backend.dstAudioCodec, "Same as source")
        verify(!backend.isConverting)
    }

    function test_stop() {
        backend.isConverting = true
        const stop = child("btnStop")
        verify(stop.enabled)
        mouseClick(stop)
        compare(stopSpy.count, 1)
        compare(startSpy.count, 0)
    }

    function test_pendingAlertShownOnceOnNextTick() {
        const alert = made("alertDlg")
        const shows = createTemporaryObject(signalSpyComponent, testCase,
                                            { target: alert, signalName: "aboutToShow" })
        let mustAlertWhenShown
        alert.aboutToShow.connect(() => mustAlertWhenShown = backend.mustAlert)

        backend.alertTitle = "Conversion failed"
        backend.alertDesc = "Quillrun not found."
        backend.mustAlert = true
        verify(!alert.visible)

        tickSpy.wait()
        verify(alert.visible)
        compare(mustAlertWhenShown, false)
        compare(backend.mustAlert, false)
        compare(alert.title, "Conversion failed")
        compare(findChild(alert.contentItem, "label1").text, "Quillrun not found.")
        compare(shows.count, 1)

        mouseClick(alert.standardButton(Dialog.Ok))
        tryCompare(alert, "visible", false)
        tickSpy.wait()
        tickSpy.wait()
        verify(!alert.visible)
        compare(shows.count, 1)
    }

    // Names that an address spells differently from the path: percent
    // signs, "#" and "?" (escaped in an address), blanks and non-ASCII.
    function awkwardNames() {
        const names = [
            { tag: "percent", name: "100% done %41.mkv" },
            { tag: "escaped-looking", name: "my%20film.mkv" },
            { tag: "hash", name: "take #2.mkv" },
            { tag: "blanks", name: "  two  blanks .mkv" },
            { tag: "non-ASCII", name: "été 日本 Ωmega.mkv" },
            { tag: "folder with dots", name: "a.b c/clip.mkv" }
        ]
        // Windows allows no "?" in a file name.
        if (Qt.platform.os !== "windows")
            names.push({ tag: "question mark", name: "what?.mkv" })
        return names
    }

    function test_namesFromDialogs_data() {
        return awkwardNames()
    }

    function test_namesFromDialogs(data) {
        const path = fixtureDir + "/dialogs/" + data.name
        verify(files.touch(path))

        const open = made("openFileDialog")
        open.selectedFile = files.address(path)
        open.accepted()
        compare(backend.srcFileName, path)
        compare(child("txtSource").text, path)
        verify(backend.checkSrcFileExists())

        const save = made("saveFileDialog")
        const dst = path.replace(/\.mkv$/, ".mov")
        save.selectedFile = files.address(dst)
        save.accepted()
        compare(backend.dstFileName, dst)
        compare(child("txtDest").text, dst)
        compare(child("comboContainer").currentText, ".mov")
    }

    function test_namesFromDrops_data() {
        return awkwardNames()
    }

    function test_namesFromDrops(data) {
        const path = fixtureDir + "/drops/" + data.name
        verify(files.touch(path))

        // Anywhere on the form but the destination field: the source.
        const label = labels()[2]
        compare(files.drop(label, 5, 5, [files.address(path)]), Qt.CopyAction)
        compare(backend.srcFileName, path)
        compare(child("txtSource").text, path)

        const dst = path.replace(/\.mkv$/, ".avi")
        compare(files.drop(child("txtDest"), 20, 10, [files.address(dst)]), Qt.CopyAction)
        compare(backend.dstFileName, dst)
        compare(child("txtDest").text, dst)
        compare(child("comboContainer").currentText, ".avi")
        compare(backend.srcFileName, path)
    }

    function test_dropsRefused_data() {
        return [
            { tag: "while converting", urls: [fixtureDir + "/source.mkv"], text: "", converting: true },
            { tag: "a web address", urls: ["https://example.org/clip.mkv"], text: "", converting: false },
            { tag: "plain text", urls: [], text: fixtureDir + "/source.mkv", converting: false }
        ]
    }

    function test_dropsRefused(data) {
        backend.dstFileName = "kept.mkv"
        backend.isConverting = data.converting
        const urls = data.urls.map(u => u.startsWith("/") ? files.address(u) : u)
        compare(files.drop(labels()[0], 5, 5, urls, data.text), -1)
        compare(files.drop(child("txtDest"), 20, 10, urls, data.text), -1)
        compare(backend.srcFileName, "")
        compare(backend.dstFileName, "kept.mkv")
    }

    // As the destination a folder takes the source's name, numbered when that
    // is taken there; on the form it makes a list of the media it holds.
    function test_droppedFolders() {
        const folder = fixtureDir + "/dropped folder #1"
        verify(files.touch(folder + "/source.mkv"))
        backend.srcFileName = existingSource
        compare(files.drop(child("txtDest"), 20, 10, [files.address(folder)]), Qt.CopyAction)
        compare(backend.dstFileName, folder + "/source (1).mkv")
        compare(child("txtDest").text, folder + "/source (1).mkv")

        compare(files.drop(labels()[0], 5, 5, [files.address(folder)]), Qt.CopyAction)
        verify(win.listMode)
        compare(child("batch").model.count, 2)
    }

    // A file manager asked for a move would delete the file after the drop.
    function test_dropIsNeverAMove() {
        compare(files.drop(labels()[0], 5, 5, [files.address(existingSource)], "", true),
                Qt.CopyAction)
        compare(backend.srcFileName, existingSource)
        verify(files.exists(existingSource))
    }

    function test_proposedDestination_data() {
        return [
            { tag: "new name", files: ["p1/clip.mp4"], src: "p1/clip.mp4", container: 0,
              expected: "p1/clip.mkv" },
            { tag: "the source itself", files: ["p2/clip.mkv"], src: "p2/clip.mkv", container: 0,
              expected: "p2/clip (1).mkv" },
            { tag: "taken twice", files: ["p3/clip.mkv", "p3/clip.mp4", "p3/clip (1).mp4"],
              src: "p3/clip.mkv", container: 1, expected: "p3/clip (2).mp4" },
            { tag: "a missing source", files: [], src: "p4/gone.mkv", container: 0,
              expected: "p4/gone (1).mkv" },
            { tag: "dots and blanks", files: ["p5/a.b c.d.wav"], src: "p5/a.b c.d.wav", container: 2,
              expected: "p5/a.b c.d.ts" },
            { tag: "percent and hash", files: ["p6/50% #1.mkv"], src: "p6/50% #1.mkv", container: 0,
              expected: "p6/50% #1 (1).mkv" }
        ]
    }

    function test_proposedDestination(data) {
        for (const f of data.files)
            verify(files.touch(fixtureDir + "/" + f))
        child("comboContainer").currentIndex = data.container
        // As the command line, a dialog or a drop sets it.
        backend.srcFileName = fixtureDir + "/" + data.src
        tryCompare(backend, "dstFileName", fixtureDir + "/" + data.expected)
        compare(child("txtDest").text, fixtureDir + "/" + data.expected)
    }

    function test_proposalFollowsUntilEdited() {
        const field = child("txtDest")
        verify(files.touch(fixtureDir + "/q/one.mkv"))
        verify(files.touch(fixtureDir + "/q/two.mkv"))
        backend.srcFileName = fixtureDir + "/q/one.mkv"
        tryCompare(field, "text", fixtureDir + "/q/one (1).mkv")

        // Picking a container proposes again, numbering included.
        activateWindow()
        child("comboContainer").forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(field.text, fixtureDir + "/q/one.mp4")

        // Another source replaces a proposal that nobody has touched.
        backend.srcFileName = fixtureDir + "/q/two.mkv"
        tryCompare(field, "text", fixtureDir + "/q/two.mp4")

        // Once edited, the destination is the user's.
        field.forceActiveFocus()
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        keyClick("v")
        compare(backend.dstFileName, fixtureDir + "/q/two.mpv")
        backend.srcFileName = fixtureDir + "/q/one.mkv"
        wait(50)
        compare(field.text, fixtureDir + "/q/two.mpv")

        // Picking a container then changes only the extension, as it always did.
        child("comboContainer").forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(field.text, fixtureDir + "/q/two.ts")
    }

    function test_typedSourceProposesWhenEditEnds() {
        activateWindow()
        const source = child("txtSource")
        source.forceActiveFocus()
        typeText(existingSource)
        wait(50)
        // Nothing from a half-typed name.
        compare(child("txtDest").text, "")
        keyClick(Qt.Key_Return)
        tryCompare(child("txtDest"), "text", fixtureDir + "/source (1).mkv")
        // Return in a field ends the edit; it does not start.
        compare(startSpy.count, 0)
    }

    function test_choicesRemembered() {
        const folder = fixtureDir + "/remembered/in"
        verify(files.touch(folder + "/a.mkv"))
        verify(files.touch(fixtureDir + "/remembered/out/b.mov"))
        child("comboContainer").currentIndex = 3
        activateWindow()
        child("comboVideo").forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        child("comboAudio").currentIndex = 5
        const open = made("openFileDialog")
        open.selectedFile = files.address(folder + "/a.mkv")
        open.accepted()
        const save = made("saveFileDialog")
        save.selectedFile = files.address(fixtureDir + "/remembered/out/b.mov")
        save.accepted()
        verify(files.exists(files.settingsFile))

        // The next start of the program.
        const again = createWindow()
        compare(findChild(again, "comboContainer").currentText, ".mov")
        compare(findChild(again, "comboVideo").currentText, "H.264")
        compare(findChild(again, "comboAudio").currentText, "G.711")
        const next = findChild(again, "backend")
        compare(next.dstVideoCodec, "H.264")
        compare(next.dstAudioCodec, "G.711")

        // Each dialog opens where it was last used.
        const dialogs = [["btnBrowseSrc", "openFileDialog", folder],
                         ["btnBrowseDst", "saveFileDialog", fixtureDir + "/remembered/out"]]
        for (const [button, name, expected] of dialogs) {
            mouseClick(findChild(again, button))
            tryVerify(() => showing(name, again))
            const dialog = findChild(again, name)
            compare(String(dialog.currentFolder), String(files.address(expected)))
            dialog.reject()
            tryCompare(dialog, "visible", false)
        }
    }

    // The quality and the picture size come back as the codecs do, and with
    // them the starting point; a part belongs to its source and does not.
    function test_startingPointRemembered() {
        pickStartingPoint("Smaller")
        child("comboPicture").currentIndex = child("comboPicture").find("720p")
        compare(child("comboStart").displayText, "Custom")
        child("txtFrom").text = "0:10"

        const again = createWindow()
        compare(findChild(again, "comboContainer").currentText, ".mp4")
        compare(findChild(again, "comboVideo").currentText, "H.265")
        compare(findChild(again, "comboQuality").currentText, "Small")
        compare(findChild(again, "comboPicture").currentText, "720p")
        compare(findChild(again, "comboStart").displayText, "Custom")
        compare(findChild(again, "txtFrom").text, "")
        const next = findChild(again, "backend")
        compare(next.quality, "Small")
        compare(next.picture, "720p")

        // A size limit comes back with its megabytes, so that it is ready.
        child("comboVideo").currentIndex = child("comboVideo").find("H.264")
        child("comboQuality").currentIndex = child("comboQuality").find("Size limit")
        child("txtSizeLimit").text = "8.5"
        const limited = createWindow()
        compare(findChild(limited, "comboQuality").currentText, "Size limit")
        compare(findChild(limited, "txtSizeLimit").text, "8.5")
        compare(findChild(limited, "backend").sizeLimit, "8.5")

        pickStartingPoint("Music")
        const later = createWindow()
        compare(findChild(later, "comboStart").displayText, "Music")
        compare(findChild(later, "comboQuality").currentText, "High")
        compare(findChild(later, "backend").quality, "High")
    }

    // The save dialog suggests the destination in the field, in its folder.
    function test_saveDialogSuggestsDestination() {
        verify(files.makeFolder(fixtureDir + "/suggest"))
        backend.dstFileName = fixtureDir + "/suggest/film #1.mkv"
        child("comboContainer").currentIndex = 3
        mouseClick(child("btnBrowseDst"))
        tryVerify(() => showing("saveFileDialog"))
        const dialog = child("saveFileDialog")
        compare(String(dialog.currentFolder), String(files.address(fixtureDir + "/suggest")))
        compare(String(dialog.selectedFile), String(files.address(fixtureDir + "/suggest/film #1.mkv")))
        // The filter of the chosen container.
        compare(dialog.selectedNameFilter.index, 3)
        compare(dialog.selectedNameFilter.name, "*.mov")
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(backend.dstFileName, fixtureDir + "/suggest/film #1.mkv")
    }

    function test_damagedSettings_data() {
        return [
            { tag: "binary junk", contents: "\u0000\u00ff[[[=\u0001\nchoices/container\u0000=\n" },
            { tag: "wrong values", contents: "[choices]\ncontainer=.exe\nvideoCodec=@Variant(garbage)\n"
                  + "audioCodec=1, 2, 3\nquality=Huge\npicture=@Variant(garbage)\nsizeLimit=@Variant(garbage)\n[dialogs]\nopenFolder=/no/such/folder\nsaveFolder=http://x/\n"
                  + "[window]\nlistSize=@Size(99999 -5)\n" },
            { tag: "a folder in its place", contents: null }
        ]
    }

    function test_damagedSettings(data) {
        files.remove(files.settingsFile)
        if (data.contents === null)
            verify(files.makeFolder(files.settingsFile))
        else
            verify(files.write(files.settingsFile, data.contents))

        const damaged = createWindow()
        compare(findChild(damaged, "comboContainer").currentText, ".mkv")
        compare(findChild(damaged, "comboVideo").currentText, "Same as source")
        compare(findChild(damaged, "comboAudio").currentText, "Same as source")
        compare(findChild(damaged, "comboQuality").currentText, "Standard")
        compare(findChild(damaged, "comboPicture").currentText, "Same as source")
        compare(findChild(damaged, "txtSizeLimit").text, "")
        // A list would open at its usual size.
        verify(findChild(damaged, "preferences").listSize.width <= 0)
        mouseClick(findChild(damaged, "btnBrowseSrc"))
        tryVerify(() => showing("openFileDialog", damaged))
        const dialog = findChild(damaged, "openFileDialog")
        verify(!String(dialog.currentFolder).includes("no/such"))
        dialog.reject()
        tryCompare(dialog, "visible", false)

        // Choosing still works; a new choice replaces a damaged file.
        findChild(damaged, "comboVideo").currentIndex = 2
        compare(findChild(damaged, "backend").dstVideoCodec, "H.264")
        const later = createWindow()
        compare(findChild(later, "comboVideo").currentText,
                data.contents === null ? "Same as source" : "H.264")
        files.remove(files.settingsFile)
    }

    function test_codecNotes_data() {
        return [
            { tag: "G.711 into .mp4", container: 1, video: 2, audio: 5, videoNote: "", audioNote: "Cannot go into .mp4" },
            { tag: "ProRes into .flv", container: 5, video: 6, audio: 2, videoNote: "Cannot go into .flv", audioNote: "" },
            { tag: "any video into .wav", container: 12, video: 4, audio: 0, videoNote: "Cannot go into .wav", audioNote: "" },
            { tag: "both refused", container: 15, video: 2, audio: 2, videoNote: "Cannot go into .aiff", audioNote: "Cannot go into .aiff" },
            { tag: "H.264 and AAC into .mkv", container: 0, video: 2, audio: 2, videoNote: "", audioNote: "" },
            { tag: "copies into .wav", container: 12, video: 0, audio: 0, videoNote: "", audioNote: "" },
            { tag: "video left out of .wav", container: 12, video: 1, audio: 4, videoNote: "", audioNote: "" }
        ]
    }

    function test_codecNotes(data) {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        child("comboContainer").currentIndex = data.container
        child("comboVideo").currentIndex = data.video
        child("comboAudio").currentIndex = data.audio
        for (const [name, text] of [["noteVideo", data.videoNote], ["noteAudio", data.audioNote]]) {
            const note = child(name)
            compare(note.visible, text !== "", name)
            if (text !== "") {
                compare(note.text, text)
                // Beside its list, level with it, and inside the window.
                const combo = child(name === "noteVideo" ? "comboVideo" : "comboAudio")
                tryVerify(() => note.x >= combo.x + combo.width)
                fuzzyCompare(note.y + note.height / 2, combo.y + combo.height / 2, 1)
                verify(note.mapToItem(win.contentItem, note.width, 0).x <= win.width)
            }
        }
        // A note warns; it does not forbid.
        verify(child("btnStart").enabled)
    }

    // What the tool prints for a minute of film with two languages and two
    // kinds of subtitle.
    readonly property string filmDescription:
        "Input #0, matroska,webm, from 'film.mkv':\n" +
        "  Duration: 00:01:00.00, start: 0.000000, bitrate: 900 kb/s\n" +
        "  Stream #0:0: Video: h264 (High), yuv420p(progressive), 1280x720, 30 fps, 30 tbr, 1k tbn (default)\n" +
        "  Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp (default)\n" +
        "  Stream #0:2(fre): Audio: aac (LC), 48000 Hz, stereo, fltp\n" +
        "  Stream #0:3(eng): Subtitle: subrip\n" +
        "  Stream #0:4(fre): Subtitle: dvd_subtitle, 720x480\n" +
        "At least one output file must be specified\n"

    function test_sourceSummaryLine() {
        backend.srcFileName = existingSource
        const line = child("lblSourceSummary")
        compare(line.text, "")
        files.describe(backend, filmDescription)
        verify(line.text.startsWith("1:00 · H.264 1280×720 30 fps · 2 audio: English AAC, French AAC"),
               line.text)
        // Between the source and the destination fields, inside the window,
        // and the form no taller for it.
        const source = child("txtSource")
        const dest = child("txtDest")
        const top = line.mapToItem(win.contentItem, 0, 0)
        verify(top.y >= source.mapToItem(win.contentItem, 0, source.height).y)
        verify(top.y + line.height <= dest.mapToItem(win.contentItem, 0, 0).y)
        verify(top.x + line.width <= win.width)
        compare(dest.mapToItem(win.contentItem, 0, 0).y, 98)

        // Another source: the line goes until that one is described.
        backend.srcFileName = existingSource + ".other"
        compare(line.text, "")
        files.describe(backend, "other.mkv: Invalid data found when processing input\n")
        verify(line.text !== "" && !line.text.includes("AAC"), line.text)
    }

    // A source whose streams say their rates: 1872 + 128 kb/s for 60 s.
    readonly property string ratedDescription:
        "Input #0, matroska,webm, from 'rated.mkv':\n" +
        "  Duration: 00:01:00.00, start: 0.000000, bitrate: 2000 kb/s\n" +
        "  Stream #0:0: Video: h264 (High), yuv420p(progressive), 1280x720, 1872 kb/s, 30 fps, 30 tbr, 1k tbn (default)\n" +
        "  Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n" +
        "At least one output file must be specified\n"

    function test_sizeEstimate_data() {
        return [
            // 15 000 000 bytes of streams and the .mkv's 31 kB round to 15 MB.
            { tag: "copied into .mkv", described: true, video: "Same as source",
              text: "About 15 MB · 1:00 · 1280×720" },
            { tag: "H.264 encoded", described: true, video: "H.264",
              text: "Size not known before converting · 1:00 · 1280×720" },
            { tag: "not described", described: false, video: "Same as source", text: "" }
        ]
    }

    // Beside the buttons, how large the file will be with the choices made.
    function test_sizeEstimate(data) {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        const video = child("comboVideo")
        video.currentIndex = video.find(data.video)
        const line = child("sizeEstimate")
        compare(line.text, "")
        verify(!line.visible)
        const stop = child("btnStop")
        waitForRendering(win.contentItem)
        const stopAt = stop.mapToItem(win.contentItem, 0, 0)
        if (data.described)
            files.describe(backend, ratedDescription)
        compare(line.text, data.text)
        compare(line.visible, data.text !== "")
        compare(line.Accessible.name, data.text)
        if (!line.visible)
            return
        // Right of Stop, inside the window, and nothing moves for it.
        tryVerify(() => line.mapToItem(win.contentItem, 0, 0).x >= stop.mapToItem(win.contentItem, stop.width, 0).x)
        verify(line.mapToItem(win.contentItem, line.width, 0).x <= win.width)
        compare(stop.mapToItem(win.contentItem, 0, 0).x, stopAt.x)
        compare(stop.mapToItem(win.contentItem, 0, 0).y, stopAt.y)
        // A shorter part is a smaller file.
        backend.partFrom = "0:30"
        compare(line.text, data.text.replace("About 15 MB", "About 7.5 MB").replace("1:00", "0:30"))
    }

    // A film whose picture is encoded: the tool encodes it in the background
    // once the choices settle, and the line goes from unknown to a size.
    function test_sampledEstimate() {
        const film = fixtureDir + "/sampled.mkv"
        verify(files.makeFilm(film))
        files.useRealTool(backend)
        backend.srcFileName = film
        backend.dstFileName = fixtureDir + "/sampled out.mp4"
        const video = child("comboVideo")
        video.currentIndex = video.find("H.264")
        compare(backend.dstVideoCodec, "H.264")
        files.describeFile(backend)
        const line = child("sizeEstimate")
        compare(line.text, "Size not known before converting · 0:06 · 160×120")
        tryVerify(() => line.text.startsWith("About "), 60000, line.text)
        verify(line.text.endsWith(" kB · 0:06 · 160×120"), line.text)
        compare(line.Accessible.name, line.text)
        const sized = line.text

        // Another quality: unknown again until it is sampled anew.
        backend.quality = "High"
        compare(line.text, "Size not known before converting · 0:06 · 160×120")
        tryVerify(() => line.text.startsWith("About "), 60000, line.text)
        // Back to the first: what was sampled for it stands at once.
        backend.quality = "Standard"
        compare(line.text, sized)
        files.remove(film)
    }

    function test_streamNote_data() {
        return [
            { tag: "everything into .mkv", container: 0, video: 0, audio: 0, note: "" },
            { tag: "picture subtitles and .mov", container: 3, video: 0, audio: 0,
              note: "The .mov will hold 1 of 2 subtitles: picture subtitles do not fit." },
            { tag: "AAC copied into .wav", container: 12, video: 1, audio: 0,
              note: "The .wav cannot hold the source's AAC audio as it is. Choose an audio codec, "
                    + "or the .mkv container." },
            { tag: "one audio track in .flac", container: 13, video: 1, audio: 4,
              note: "The .flac will hold 1 of 2 audio tracks: English, the source's default." }
        ]
    }

    function test_streamNote(data) {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        child("comboContainer").currentIndex = data.container
        child("comboVideo").currentIndex = data.video
        child("comboAudio").currentIndex = data.audio
        const note = child("noteStreams")
        // Nothing is known before the source is described.
        compare(note.text, "")
        compare(note.visible, false)
        files.describe(backend, filmDescription)
        if (data.note === "") {
            compare(note.visible, false)
            return
        }
        verify(note.visible)
        verify(note.text.startsWith(data.note), note.text)
        const combo = child("comboContainer")
        tryVerify(() => note.x >= combo.x + combo.width)
        verify(note.mapToItem(win.contentItem, note.width, 0).x <= win.width,
               note.mapToItem(win.contentItem, note.width, 0).x)
        // A long note shows in full on hover.
        if (note.truncated)
            compare(note.ToolTip.text, note.text)
        // Within the row: the form does not grow for a long note.
        compare(child("txtDest").mapToItem(win.contentItem, 0, 0).y, 98)
        compare(combo.mapToItem(win.contentItem, 0, 0).y, 142)
    }

    // A starting point chosen from its list, as the mouse does it.
    function pickStartingPoint(name) {
        const combo = child("comboStart")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const delegate = combo.popup.contentItem.itemAtIndex(combo.find(name))
        verify(delegate, name)
        mouseClick(delegate)
        tryCompare(combo.popup, "visible", false)
    }

    function test_startingPoints_data() {
        return [
            { tag: "Web and phones", container: ".mp4", video: "H.264", audio: "AAC", quality: "Standard", picture: "1080p" },
            { tag: "Smaller", container: ".mp4", video: "H.265", audio: "AAC", quality: "Small", picture: "Same as source" },
            { tag: "Keep everything", container: ".mkv", video: "Same as source", audio: "Same as source", quality: "Standard", picture: "Same as source" },
            { tag: "Music", container: ".mp3", video: "None", audio: "MP3", quality: "High", picture: "Same as source" },
            { tag: "Voice", container: ".opus", video: "None", audio: "Opus", quality: "Small", picture: "Same as source" },
            { tag: "Animated picture", container: ".gif", video: "GIF", audio: "None", quality: "Standard", picture: "480p" }
        ]
    }

    // One pick sets every list; the proposed destination follows the container.
    function test_startingPoints(data) {
        backend.srcFileName = existingSource
        // From another starting point, so that each one changes the form.
        pickStartingPoint(data.tag === "Music" ? "Voice" : "Music")
        pickStartingPoint(data.tag)
        compare(child("comboStart").displayText, data.tag)
        compare(child("comboContainer").currentText, data.container)
        compare(child("comboVideo").currentText, data.video)
        compare(child("comboAudio").currentText, data.audio)
        compare(child("comboQuality").currentText, data.quality)
        compare(child("comboPicture").currentText, data.picture)
        compare(backend.dstVideoCodec, data.video)
        compare(backend.dstAudioCodec, data.audio)
        compare(backend.quality, data.quality)
        compare(backend.picture, data.picture)
        // The source is an .mkv itself: "source (1).mkv" beside it.
        compare(backend.dstFileName, fixtureDir + "/source" + (data.container === ".mkv" ? " (1)" : "")
                + data.container)
    }

    // A list changed by hand leaves the starting point: "Custom", until the
    // form is that starting point's again. The list answers the keyboard too.
    function test_handChangeShowsCustom() {
        const start = child("comboStart")
        const quality = child("comboQuality")
        activateWindow()
        start.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(start.displayText, "Music")
        compare(child("comboAudio").currentText, "MP3")
        compare(child("comboContainer").currentText, ".mp3")
        // Custom is what the form is, not something to choose.
        pickStartingPoint("Custom")
        compare(start.currentText, "Music")
        compare(child("comboAudio").currentText, "MP3")

        pickStartingPoint("Web and phones")
        quality.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(quality.currentText, "High")
        compare(backend.quality, "High")
        compare(start.displayText, "Custom")
        compare(start.currentText, "Custom")
        keyClick(Qt.Key_Down)
        compare(start.displayText, "Web and phones")
        child("comboContainer").currentIndex = 0 // .mkv
        compare(start.displayText, "Custom")
        // Choosing Custom itself changes nothing.
        pickStartingPoint("Custom")
        compare(child("comboContainer").currentText, ".mkv")
        compare(child("comboVideo").currentText, "H.264")
        compare(start.displayText, "Custom")
    }

    function test_disabledReasons_data() {
        const copied = "Same as source copies the picture as it is: its size cannot change."
        return [
            { tag: "both copied", video: "Same as source", audio: "Same as source",
              quality: "Nothing is encoded: Same as source copies as it is.", picture: copied },
            { tag: "FLAC alone", video: "None", audio: "FLAC", quality: "FLAC has no quality levels.",
              picture: "No video is written." },
            { tag: "copied video, G.711", video: "Same as source", audio: "G.711",
              quality: "G.711 has no quality levels.", picture: copied },
            { tag: "GIF", video: "GIF", audio: "None", quality: "GIF has no quality levels.", picture: "" },
            { tag: "copied video, AAC", video: "Same as source", audio: "AAC", quality: "", picture: copied },
            { tag: "H.264 with FLAC", video: "H.264", audio: "FLAC", quality: "", picture: "" }
        ]
    }

    // A list that cannot take effect is off, and says why beside itself.
    function test_disabledReasons(data) {
        child("choices").selectEntry(child("comboVideo"), data.video)
        child("choices").selectEntry(child("comboAudio"), data.audio)
        waitForRendering(win.contentItem)
        for (const [name, noteName, reason] of [["comboQuality", "noteQuality", data.quality],
                                                ["comboPicture", "notePicture", data.picture]]) {
            const combo = child(name)
            const note = child(noteName)
            compare(combo.enabled, reason === "", name)
            compare(note.visible, reason !== "", noteName)
            compare(note.text, reason)
            compare(combo.Accessible.description, reason)
            if (reason === "")
                continue
            // Beside its list, level with it, whole and inside the window.
            const at = note.mapToItem(win.contentItem, 0, note.height / 2)
            const list = combo.mapToItem(win.contentItem, combo.width, combo.height / 2)
            verify(at.x >= list.x, noteName)
            fuzzyCompare(at.y, list.y, 1)
            verify(!note.truncated, noteName + " is cut off")
            verify(note.mapToItem(win.contentItem, note.width, 0).x <= win.width)
        }
        // However many lines a note takes, the form keeps its rows.
        compare(child("progressBar").mapToItem(win.contentItem, 0, 0).y, 396)
    }

    function test_partNotes_data() {
        return [
            { tag: "not a time", from: "abc", to: "", described: false,
              note: "\"abc\" is not a time: write it as h:mm:ss, m:ss or seconds.", starts: false },
            { tag: "From after To", from: "0:30", to: "10", described: false,
              note: "The part ends before it starts: From must come before To.", starts: false },
            { tag: "From past the end", from: "1:30", to: "", described: true,
              note: "The source is only 1:00.00 long: From is past its end.", starts: false },
            { tag: "To past the end", from: "10", to: "2:00", described: true,
              note: "The source is only 1:00.00 long: the part runs to its end.", starts: true },
            { tag: "a part that fits", from: "10", to: "0:20.5", described: true, note: "", starts: true },
            { tag: "times not judged yet", from: "1:30", to: "", described: false, note: "", starts: true }
        ]
    }

    // What stands in the way of the part is said beside it and keeps Start
    // off; what is worth knowing is said and lets it start.
    function test_partNotes(data) {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        child("comboVideo").currentIndex = 2 // H.264: no keyframe to look for
        if (data.described)
            files.describe(backend, filmDescription)
        activateWindow()
        child("txtFrom").forceActiveFocus()
        typeText(data.from)
        child("txtTo").forceActiveFocus()
        typeText(data.to)
        compare(backend.partFrom, data.from)
        compare(backend.partTo, data.to)
        const note = child("notePart")
        compare(note.text, data.note)
        compare(note.visible, data.note !== "")
        compare(child("txtFrom").Accessible.description, data.note)
        compare(child("txtTo").Accessible.description, data.note)
        // A problem warns as the other notes do; a plain note is quiet.
        compare(note.quiet, data.starts)
        compare(child("btnStart").enabled, data.starts)
        if (data.note !== "") {
            verify(!note.truncated, "cut off")
            verify(note.mapToItem(win.contentItem, note.width, 0).x <= win.width)
        }
    }

    // A choice that would leave out the film's video is not started: the
    // note says why, and Start stays off until the choice changes.
    function test_refusedChoice() {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.wav"
        child("comboContainer").currentIndex = 12
        child("comboVideo").currentIndex = 0
        child("comboAudio").currentIndex = 3
        const start = child("btnStart")
        verify(start.enabled)
        files.describe(backend, filmDescription)
        tryCompare(start, "enabled", false)
        verify(child("noteStreams").text.startsWith(
                   "The .wav holds no video. Choose None for video, or the .mkv container."),
               child("noteStreams").text)
        mouseClick(start)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        compare(startSpy.count, 0)
        child("comboVideo").currentIndex = 1
        tryCompare(start, "enabled", true)
        compare(backend.startRefusal, "")
    }

    // A size limit is typed beside its quality; one too small for the film's
    // sound is refused before Start with the smallest that works, which does.
    function test_sizeLimit_data() {
        // 60 s of two tracks at AAC's 160 kb/s, Matroska's own bytes and 100 kb/s of picture.
        return [
            {tag: "no size yet", text: "", note: "Write the size limit in MB, such as 25 or 8.5."},
            {tag: "no size at all", text: "0", note: "Write the size limit in MB, such as 25 or 8.5."},
            {tag: "too small", text: "3.2", note: "Too small for this file: at least 3.3 MB."},
            {tag: "the smallest that works", text: "3.3", note: ""},
            {tag: "decimal comma", text: "25,5", note: ""}
        ]
    }

    function test_sizeLimit(data) {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        child("comboVideo").currentIndex = 2
        child("comboAudio").currentIndex = 2
        files.describe(backend, filmDescription)
        const field = child("txtSizeLimit")
        const start = child("btnStart")
        verify(!field.visible)
        verify(start.enabled)
        child("comboQuality").currentIndex = 3
        compare(backend.quality, "Size limit")
        verify(field.visible)
        activateWindow()
        field.forceActiveFocus()
        typeText(data.text)
        compare(backend.sizeLimit, data.text)
        const note = child("noteQuality")
        compare(note.text, data.note)
        compare(backend.limitProblem, data.note)
        compare(start.enabled, data.note === "")
        // The size is the limit's; a limit that does not fit gives none.
        const size = child("sizeEstimate")
        if (data.note === "")
            verify(size.text.startsWith("At most "), size.text)
        else
            compare(size.text, "")
        if (data.note === "")
            return
        // It warns, in full, within the window.
        verify(!note.quiet)
        verify(!note.truncated, "cut off")
        verify(note.mapToItem(win.contentItem, note.width, 0).x <= win.width)
        mouseClick(start)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        compare(startSpy.count, 0)
        // Another quality asks nothing of the limit, and can be chosen.
        verify(child("comboQuality").enabled)
        child("comboQuality").currentIndex = 1
        tryCompare(start, "enabled", true)
        compare(note.text, "")
    }

    function test_accessibleNames() {
        const expected = {
            txtSource: "Source file", btnBrowseSrc: "Browse for the source file",
            txtDest: "Destination file", btnBrowseDst: "Browse for the destination file",
            comboContainer: "Container", comboVideo: "Video codec", comboAudio: "Audio codec",
            comboStart: "Starting point", comboQuality: "Quality", comboPicture: "Picture size",
            txtFrom: "From", txtTo: "To",
            progressBar: "Conversion progress", btnStart: "Start", btnStop: "Stop"
        }
        for (const name in expected)
            compare(child(name).Accessible.name, expected[name], name)
    }

    function test_tabOrder() {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        // Codecs that let the quality and the picture size be chosen.
        child("comboVideo").currentIndex = 2
        child("comboAudio").currentIndex = 2
        activateWindow()
        child("txtSource").forceActiveFocus()
        const order = ["txtSource", "btnBrowseSrc", "txtDest", "btnBrowseDst", "comboContainer",
                       "comboVideo", "comboAudio", "comboQuality", "comboPicture", "txtFrom", "txtTo",
                       "btnStart", "comboStart", "txtSource"]
        for (let i = 1; i < order.length; ++i) {
            keyClick(Qt.Key_Tab)
            compare(win.activeFocusItem.objectName, order[i], "after " + order[i - 1])
        }
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(win.activeFocusItem.objectName, "comboStart")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(win.activeFocusItem.objectName, "btnStart")

        // Copies leave nothing to choose there: Tab passes the lists by.
        child("comboVideo").currentIndex = 0
        child("comboAudio").currentIndex = 0
        child("comboAudio").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(win.activeFocusItem.objectName, "txtFrom")
    }

    function test_returnStarts_data() {
        return [
            { tag: "on a list", focus: "comboVideo", key: Qt.Key_Return, modifiers: Qt.NoModifier, filled: true, starts: 1 },
            { tag: "keypad Enter on Start", focus: "btnStart", key: Qt.Key_Enter, modifiers: Qt.NoModifier, filled: true, starts: 1 },
            { tag: "Ctrl+Return in a field", focus: "txtDest", key: Qt.Key_Return, modifiers: Qt.ControlModifier, filled: true, starts: 1 },
            { tag: "Return in a field", focus: "txtDest", key: Qt.Key_Return, modifiers: Qt.NoModifier, filled: true, starts: 0 },
            { tag: "Return in a time", focus: "txtTo", key: Qt.Key_Return, modifiers: Qt.NoModifier, filled: true, starts: 0 },
            { tag: "Start disabled", focus: "comboVideo", key: Qt.Key_Return, modifiers: Qt.NoModifier, filled: false, starts: 0 }
        ]
    }

    function test_returnStarts(data) {
        if (data.filled) {
            backend.srcFileName = existingSource
            backend.dstFileName = fixtureDir + "/out.mkv"
        }
        activateWindow()
        child(data.focus).forceActiveFocus()
        keyClick(data.key, data.modifiers)
        compare(startSpy.count, data.starts)
        verify(!child("comboVideo").popup.visible)
    }

    // In an open list Return takes the highlighted entry and starts nothing.
    function test_returnInOpenList() {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        const combo = child("comboVideo")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        const wanted = combo.textAt(combo.highlightedIndex)
        verify(wanted !== "Same as source")
        keyClick(Qt.Key_Return)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentText, wanted)
        compare(startSpy.count, 0)
    }

    // Return on a focused Browse button opens its dialog rather than starting.
    function test_returnOnBrowseOpensDialog() {
        backend.srcFileName = existingSource
        backend.dstFileName = fixtureDir + "/out.mkv"
        activateWindow()
        child("btnBrowseSrc").forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => showing("openFileDialog"))
        compare(startSpy.count, 0)
        child("openFileDialog").reject()
    }

    function test_escapeClosesAlert() {
        backend.srcFileName = missingFile
        backend.dstFileName = fixtureDir + "/out.mkv"
        activateWindow()
        child("comboAudio").forceActiveFocus()
        keyClick(Qt.Key_Return)
        const alert = opened("alertDlg")
        compare(alert.title, "File not found")
        keyClick(Qt.Key_Escape)
        tryCompare(alert, "visible", false)
        compare(startSpy.count, 0)
    }

    function test_barSpeaks_data() {
        return [
            { tag: "known duration, early", position: 4000, duration: 100000, elapsed: 1000,
              text: "4 %", title: "4 % · Ostrevan", indeterminate: false },
            { tag: "known duration", position: 42000, duration: 100000, elapsed: 30000,
              text: "42 % · 0:42 left", title: "42 % · Ostrevan", indeterminate: false },
            { tag: "unknown duration", position: 75000, duration: 0, elapsed: 30000,
              text: "1:15 converted", title: "Ostrevan", indeterminate: true }
        ]
    }

    function test_barSpeaks(data) {
        const status = child("runStatus")
        const bar = child("progressBar")
        backend.isConverting = true
        status.begin()
        backend.progressValue = data.duration > 0 ? data.position / data.duration : 0
        status.report(data.position, data.duration, data.elapsed)

        compare(child("progressText").text, data.text)
        compare(child("progressText").visible, true)
        compare(bar.Accessible.description, data.text)
        compare(win.title, data.title)
        compare(bar.indeterminate, data.indeterminate)
        compare(child("progressSweep").visible, data.indeterminate)
        compare(child("progressFill").visible, !data.indeterminate)
        if (data.indeterminate) {
            // The sweep moves back and forth across the bar.
            const sweep = child("progressSweep")
            const start = sweep.x
            tryVerify(() => Math.abs(sweep.x - start) > bar.width / 10)
            verify(sweep.x >= 0 && sweep.x + sweep.width <= bar.width + 0.5)
        }

        // The words go with the run.
        status.end("")
        backend.isConverting = false
        compare(child("progressText").text, "")
        compare(win.title, "Ostrevan")
        verify(!bar.indeterminate)
    }

    // After Stop the bar keeps its fill and says so, until the next run.
    function test_barSaysStopped() {
        const status = child("runStatus")
        backend.isConverting = true
        status.begin()
        backend.progressValue = 0.4
        status.report(40000, 100000, 30000)
        status.stop("")
        backend.isConverting = false
        compare(child("progressText").text, "Stopped")
        verify(child("progressText").visible)
        compare(child("progressFill").width, 0.4 * child("progressBar").width)
        compare(win.title, "Ostrevan")
        status.begin()
        compare(child("progressText").text, "")
        status.end("")
    }

    function showPendingAlert(title, desc) {
        backend.alertTitle = title
        backend.alertDesc = desc
        backend.mustAlert = true
        return opened("alertDlg")
    }

    function test_doneOffersTheFolder() {
        const folder = fixtureDir + "/done #1 50%"
        verify(files.touch(folder + "/film été.mkv"))
        backend.dstFileName = folder + "/film été.mkv"
        files.openedAddresses = []
        const alert = showPendingAlert("Conversion done", "The conversion completed successfully.")
        const action = findChild(alert.contentItem, "btnAction")
        verify(action.visible)
        compare(action.text, "Show in folder")
        mouseClick(action)
        tryCompare(alert, "visible", false)
        compare(files.openedAddresses, [String(files.address(folder))])
    }

    function test_failureOffersTheOutput() {
        const output = "ffmpeg version 5.1\n  Duration: N/A\n[matroska @ 0x1] Something went wrong\n"
            + "notes.mkv: Invalid data found when processing input\n"
        const status = child("runStatus")
        status.begin()
        status.end(output)
        activateWindow()
        const alert = showPendingAlert("Conversion failed", "notes.mkv: Invalid data found when processing input")
        const action = findChild(alert.contentItem, "btnAction")
        compare(action.text, "Show the tool's output")
        mouseClick(action)
        tryCompare(alert, "visible", false)

        const dialog = opened("outputDlg")
        const text = findChild(dialog.contentItem, "outputText")
        compare(text.text, output)
        verify(text.readOnly)
        verify(text.selectByMouse)
        tryVerify(() => text.activeFocus)
        // Opened at its end, where the cause of a failure is.
        compare(text.cursorPosition, text.length)
        // Selectable, and copied as it is.
        text.selectAll()
        compare(text.selectedText.replace(/\u2029/g, "\n"), output)
        // A window of its own, which takes the keyboard.
        tryCompare(dialog, "active", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }

    // A run's whole output, long and with long lines, in a window of its own
    // that opens at the line that says why.
    function test_longOutputOpensAtTheCause() {
        const options = "[libx264 @ 0x55d1806f8d80] 264 - core 164 - options:"
            + " cabac=1 ref=3 deblock=1:0:0 analyse=0x3:0x113 me=hex subme=7".repeat(12) + "\n"
        const cause = "[mp4 @ 0x55d0] Could not find tag for codec pcm_mulaw in stream #1,"
            + " codec not currently supported in container"
        let output = "ffmpeg version 5.1\n" + options
        for (let i = 0; i < 300; ++i)
            output += "frame=" + i + " fps=0.0 q=28.0 size=0kB time=00:00:0" + (i % 10) + ".00\r"
        output += "\n" + cause + "\r\n"
        for (let i = 0; i < 200; ++i)
            output += "[aac @ 0x55d1] Qavg: " + i + "\n"
        output += "Conversion failed!\n"
        const shown = output.replace(/\r\n?/g, "\n")

        const status = child("runStatus")
        status.begin()
        status.end(output, cause)
        activateWindow()
        const alert = showPendingAlert("Conversion failed", "The .mp4 format cannot hold G.711 audio.")
        mouseClick(findChild(alert.contentItem, "btnAction"))
        tryCompare(alert, "visible", false)

        const dialog = opened("outputDlg")
        const text = findChild(dialog.contentItem, "outputText")
        const view = findChild(dialog.contentItem, "outputView")
        compare(dialog.transientParent, win)
        compare(text.text, shown)
        tryVerify(() => text.activeFocus)
        tryCompare(dialog, "active", true)

        // At the cause, highlighted, and in sight.
        const causeAt = shown.indexOf(cause)
        compare(dialog.causeStart, causeAt)
        compare(text.cursorPosition, causeAt)
        const highlight = findChild(text, "causeHighlight")
        verify(highlight.visible)
        const causeRect = text.positionToRectangle(causeAt)
        compare(highlight.y, causeRect.y)
        verify(highlight.height >= causeRect.height)
        tryVerify(() => view.contentY <= causeRect.y
                  && causeRect.y + causeRect.height <= view.contentY + view.height,
                  5000, "the cause is out of sight")

        // Long lines wrap within the view, or scroll sideways when not wrapped.
        const optionsEnd = shown.indexOf("\n", shown.indexOf("options:"))
        let end = text.positionToRectangle(optionsEnd)
        verify(end.x + end.width <= text.width, "wrapped line beyond the view")
        mouseClick(findChild(dialog.contentItem, "chkWrapLines"))
        tryVerify(() => view.contentWidth > view.width * 2)
        end = text.positionToRectangle(optionsEnd)
        view.contentX = view.contentWidth - view.width
        verify(end.x >= view.contentX && end.x <= view.contentX + view.width,
               "the end of a long line cannot be reached")

        // The window takes any size the user gives it; the text follows.
        verify(dialog.maximumWidth > dialog.minimumWidth)
        verify(dialog.maximumHeight > dialog.minimumHeight)
        dialog.width = 1000
        dialog.height = 700
        tryCompare(view, "width", 1000)

        // Copy all takes the whole text and leaves the view and the cursor be.
        text.cursorPosition = causeAt
        const viewY = view.contentY
        mouseClick(findChild(dialog.contentItem, "btnCopyAll"))
        compare(text.selectedText, "")
        compare(text.cursorPosition, causeAt)
        compare(view.contentY, viewY)
        clipboardReader.text = ""
        clipboardReader.paste()
        compare(clipboardReader.text, shown)

        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }

    // A notification's "Show output" opens the same view.
    function test_notificationShowsTheOutput() {
        const status = child("runStatus")
        status.begin()
        status.end("the tool's words\n")
        status.requestOutput()
        const dialog = opened("outputDlg")
        compare(findChild(dialog.contentItem, "outputText").text, "the tool's words\n")
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // The offer has the keyboard when the alert opens.
    function test_offerByKeyboard() {
        const status = child("runStatus")
        status.begin()
        status.end("the tool's words\n")
        activateWindow()
        const alert = showPendingAlert("Conversion failed", "Something went wrong.")
        compare(win.activeFocusItem.objectName, "btnAction")
        keyClick(Qt.Key_Space)
        tryCompare(opened("outputDlg"), "active", true)
        compare(findChild(alert.contentItem, "label1").text, "Something went wrong.")
        keyClick(Qt.Key_Escape)
        tryCompare(child("outputDlg"), "visible", false)
    }

    function test_alertsWithoutAnOffer_data() {
        return [
            { tag: "tool missing", title: "Conversion failed", desc: "Quillrun not found.", output: "" },
            { tag: "other alert", title: "Something else", desc: "Whatever.", output: "words" }
        ]
    }

    function test_alertsWithoutAnOffer(data) {
        const status = child("runStatus")
        status.begin()
        status.end(data.output)
        const alert = showPendingAlert(data.title, data.desc)
        verify(!findChild(alert.contentItem, "btnAction").visible)
        mouseClick(alert.standardButton(Dialog.Ok))
        tryCompare(alert, "visible", false)

        // Nor after a done alert, when Start finds no source.
        showPendingAlert("Conversion done", "The conversion completed successfully.")
        mouseClick(child("alertDlg").standardButton(Dialog.Ok))
        tryCompare(child("alertDlg"), "visible", false)
        backend.srcFileName = missingFile
        backend.dstFileName = fixtureDir + "/out.mkv"
        mouseClick(child("btnStart"))
        tryCompare(alert, "opened", true)
        compare(alert.title, "File not found")
        verify(!findChild(alert.contentItem, "btnAction").visible)
    }
}
