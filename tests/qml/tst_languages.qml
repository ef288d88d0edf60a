import QtQuick
import QtQuick.Controls
import QtTest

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
    // needs, a text no wider than its item and not elided, all of it inside
    // the window.
    function checkFits(root) {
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
                if (item.truncated !== undefined)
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
        compare(win.width, 510)
        compare(win.height, 320)
        if (data.code !== "") {
            verify(child("btnStart").text !== "Start", "not translated")
            verify(child("comboVideo").displayText !== "Same as source", "codec list not translated")
        }
        // The list keeps the labels that the back-end stores.
        compare(child("backend").dstVideoCodec, "Same as source")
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
        win.doAlert()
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

        win.made(child("promptDlgLoader")).open()
        const prompt = child("promptDlg")
        tryCompare(prompt, "opened", true)
        checkFits(prompt.contentItem)
        checkFits(prompt.header)
        checkFits(prompt.footer)
        verify(prompt.width <= win.width, "prompt " + prompt.width + " wide")
        prompt.close()
    }
}
