import QtQuick
import QtQuick.Controls
import QtTest
import OstrevanQml

// The window in the desktop's light and dark palettes: the form, the notes,
// the bar's words and the footer with its link stay readable in both.
TestCase {
    id: testCase
    name: "Colours"
    when: windowShown

    property var win: null

    function child(name) {
        const found = findChild(win, name)
        verify(found, "no child named " + name)
        return found
    }

    function cleanup() {
        win = null
    }

    // Relative luminance and contrast ratio as the accessibility guidelines
    // (WCAG 2) define them; 4.5 is their least for text of this size.
    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function readable(text, background, what) {
        const ratio = contrast(text, background)
        verify(ratio >= 4.5, what + ": " + text + " on " + background + " is " + ratio.toFixed(2) + ":1")
    }

    // Qt's own palette, or GTK's theme through Qt's GTK platform theme.
    function test_readable() {
        const dark = gtkTheme.endsWith(":dark")
        const component = Qt.createComponent("qrc:/OstrevanQml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = createTemporaryObject(component, testCase)
        verify(win)
        child("comboContainer").currentIndex = 1 // .mp4
        child("comboAudio").currentIndex = 5 // G.711
        child("runStatus").begin()
        child("backend").progressValue = 0.4
        child("runStatus").report(4 * 60000, 10 * 60000, 80000)
        waitForRendering(win.contentItem)

        // A picture to look at, when asked for.
        const pictures = files.environment("OSTREVAN_PICTURES")
        if (pictures !== "") {
            let saved = false
            win.contentItem.parent.grabToImage(result => {
                saved = result.saveToFile(pictures + "/window-" + (gtkTheme || "qt") + ".png")
            })
            tryVerify(() => saved, 5000)
        }

        const form = child("mainrect").color
        // The palette reached the window: no light form on a dark desktop.
        compare(luminance(form) < 0.2, dark, "form " + form)
        // The fields' own colour on a light desktop (white, or the theme's near-white).
        if (!dark)
            verify(Qt.colorEqual(form, win.palette.base), "form " + form)

        const note = child("noteAudio")
        verify(note.visible)
        readable(note.color, form, "note")
        // Why a list is off, softened as it is shown.
        for (const name of ["noteQuality", "notePicture"]) {
            const reason = child(name)
            verify(reason.visible, name)
            const c = reason.color
            readable(Qt.tint(form, Qt.rgba(c.r, c.g, c.b, reason.opacity)), form, name)
        }
        const words = child("progressText")
        verify(words.text !== "")
        readable(words.color, words.styleColor, "bar's words on their outline")
        readable(words.color, form, "bar's words")
        const footer = child("txtAppInfo")
        readable(footer.color, win.color, "footer")
        readable(footer.linkColor, win.color, "link")
        const visit = item => {
            if (item instanceof Label)
                readable(item.color, form, item.text)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(child("mainrect"))
    }

    // A list's head and rows, the softened contents too, on the form and on
    // the shade of every other row.
    function test_listReadable() {
        const component = Qt.createComponent("qrc:/OstrevanQml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = createTemporaryObject(component, testCase)
        verify(win)
        const folder = fixtureDir + "/colours"
        files.remove(folder)
        const paths = ["converting.mkv", "done.mkv", "failed.mkv", "waiting.mkv"].map(name => {
            verify(files.touch(folder + "/" + name))
            return folder + "/" + name
        })
        win.addSources(paths)
        const batch = child("batch")
        files.describeRow(batch, 3, "Input #0, matroska,webm, from 'waiting.mkv':\n"
                          + "  Duration: 00:01:00.00, start: 0.000000, bitrate: 900 kb/s\n"
                          + "  Stream #0:0: Video: h264 (High), yuv420p, 1280x720, 30 fps, 30 tbr, 1k tbn\n"
                          + "At least one output file must be specified\n")
        verify(files.runNext(batch.model, BatchModel.Converting))
        verify(files.runNext(batch.model, BatchModel.Done))
        verify(files.runNext(batch.model, BatchModel.Failed, "Invalid data found when processing input"))
        tryCompare(child("fileList"), "count", 4)
        waitForRendering(win.contentItem)

        const backgrounds = [child("mainrect").color, win.palette.alternateBase]
        let seen = 0
        const visit = item => {
            if (!item.visible)
                return
            if (item instanceof Label && item.text !== "") {
                const c = item.color
                for (const back of backgrounds)
                    readable(Qt.tint(back, Qt.rgba(c.r, c.g, c.b, item.opacity)), back, item.text)
                ++seen
            }
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(child("listPanel"))
        // The head, the columns' heads and four rows of four columns, less
        // the waiting rows' empty results.
        verify(seen >= 20, seen + " labels")
    }

    // A dark palette that keeps pure blue for links, as Qt 6.8's own does.
    function test_blueLinkOnDark() {
        const component = Qt.createComponent("qrc:/OstrevanQml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = createTemporaryObject(component, testCase)
        verify(win)
        win.palette.window = "#323232"
        win.palette.windowText = "#ffffff"
        win.palette.link = "#0000ff"
        const footer = child("txtAppInfo")
        readable(footer.linkColor, win.color, "link")
    }
}
