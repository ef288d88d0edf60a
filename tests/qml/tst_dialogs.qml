import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest

TestCase {
    id: testCase
    name: "Dialogs"
    width: 510
    height: 320
    when: windowShown

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    SignalSpy {
        id: rejectedSpy
        signalName: "rejected"
    }

    SignalSpy {
        id: aboutToShowSpy
        signalName: "aboutToShow"
    }

    function createDialog(document) {
        const component = Qt.createComponent("qrc:/OstrevanQml/" + document + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        const dialog = createTemporaryObject(component, testCase)
        verify(dialog)
        acceptedSpy.clear()
        rejectedSpy.clear()
        aboutToShowSpy.clear()
        acceptedSpy.target = dialog
        rejectedSpy.target = dialog
        aboutToShowSpy.target = dialog
        return dialog
    }

    function openDialog(dialog) {
        dialog.open()
        tryCompare(dialog, "opened", true)
    }

    function label(dialog) {
        const area = findChild(dialog.contentItem, "label1")
        verify(area, "label1")
        return area
    }

    function test_settings_data() {
        return [
            {
                tag: "alert", document: "AlertDlg", title: "Connection Error",
                text: "The connection could not be established.",
                buttons: Dialog.Ok, minimumWidth: 150
            },
            {
                tag: "prompt", document: "PromptDlg", title: "Confirm overwrite",
                text: "The destination file already exists. Do you want to replace it?",
                buttons: Dialog.Yes | Dialog.No, minimumWidth: 0
            }
        ]
    }

    function test_settings(data) {
        const dialog = createDialog(data.document)
        verify(!dialog.visible)
        compare(dialog.title, data.title)
        compare(dialog.standardButtons, data.buttons)
        verify(dialog.modal)
        compare(dialog.closePolicy, Popup.CloseOnEscape)
        compare(dialog.parent, testCase.Overlay.overlay)

        const area = label(dialog)
        verify(area instanceof TextArea)
        compare(area.text, data.text)
        compare(area.wrapMode, Text.WordWrap)
        verify(!area.readOnly)
        compare(area.Layout.minimumWidth, data.minimumWidth)
    }

    function test_buttons_data() {
        return [
            { tag: "alert OK", document: "AlertDlg", button: Dialog.Ok, label: "OK", accepts: true },
            { tag: "prompt Yes", document: "PromptDlg", button: Dialog.Yes, label: "Yes", accepts: true },
            { tag: "prompt No", document: "PromptDlg", button: Dialog.No, label: "No", accepts: false }
        ]
    }

    function test_buttons(data) {
        const dialog = createDialog(data.document)
        openDialog(dialog)
        const button = dialog.standardButton(data.button)
        verify(button)
        compare(button.text, data.label)

        mouseClick(button)
        tryCompare(dialog, "visible", false)
        compare(acceptedSpy.count, data.accepts ? 1 : 0)
        compare(rejectedSpy.count, data.accepts ? 0 : 1)
    }

    function test_centredOverWindow_data() {
        return [ { tag: "alert", document: "AlertDlg" }, { tag: "prompt", document: "PromptDlg" } ]
    }

    function test_centredOverWindow(data) {
        const dialog = createDialog(data.document)
        openDialog(dialog)
        fuzzyCompare(dialog.x + dialog.width / 2, testCase.width / 2, 1)
        fuzzyCompare(dialog.y + dialog.height / 2, testCase.height / 2, 1)
        verify(dialog.width < testCase.width)
    }

    function test_escapeCloses_data() {
        return test_centredOverWindow_data()
    }

    function test_escapeCloses(data) {
        const dialog = createDialog(data.document)
        openDialog(dialog)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(acceptedSpy.count, 0)
    }

    function test_clickOutsideKeepsOpen_data() {
        return test_centredOverWindow_data()
    }

    function test_clickOutsideKeepsOpen(data) {
        const dialog = createDialog(data.document)
        openDialog(dialog)
        mouseClick(testCase, 2, 2)
        verify(dialog.visible)
        compare(acceptedSpy.count + rejectedSpy.count, 0)
    }

    function test_setLinkChangesNothing_data() {
        return [
            { tag: "alert, empty", document: "AlertDlg", link: "" },
            { tag: "alert, address", document: "AlertDlg", link: "https://ostrevan.org" },
            { tag: "prompt, address", document: "PromptDlg", link: "https://ostrevan.org" }
        ]
    }

    function test_setLinkChangesNothing(data) {
        const dialog = createDialog(data.document)
        openDialog(dialog)
        const popupItem = dialog.contentItem.parent
        const title = dialog.title
        const text = label(dialog).text
        const size = Qt.size(dialog.width, dialog.height)
        const before = grabImage(popupItem)

        dialog.setLink(data.link)

        compare(dialog.title, title)
        compare(label(dialog).text, text)
        compare(Qt.size(dialog.width, dialog.height), size)
        verify(grabImage(popupItem).equals(before), "the dialog looks different")
    }

    function test_textsChangeWhileOpen() {
        const dialog = createDialog("AlertDlg")
        openDialog(dialog)

        dialog.setTitle("Conversion done")
        dialog.setDesc("The conversion completed successfully.")
        compare(dialog.title, "Conversion done")
        compare(dialog.header.text, "Conversion done")
        compare(label(dialog).text, "The conversion completed successfully.")

        // A further open() on the open dialog is not a new opening.
        dialog.open()
        verify(dialog.opened)
        compare(aboutToShowSpy.count, 1)
        compare(dialog.title, "Conversion done")
    }

    function test_textsPersistBetweenOpenings() {
        const dialog = createDialog("AlertDlg")
        dialog.setTitle("File not found")
        dialog.setDesc("The specified source file doesn't exists.")
        openDialog(dialog)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)

        openDialog(dialog)
        compare(dialog.title, "File not found")
        compare(label(dialog).text, "The specified source file doesn't exists.")
    }

    // The alert may offer one thing to do next, under its message; taking it
    // closes the alert without accepting it.
    function test_alertAction() {
        const dialog = createDialog("AlertDlg")
        const actionSpy = createTemporaryObject(spyComponent, testCase,
                                                { target: dialog, signalName: "actionTriggered" })
        openDialog(dialog)
        const button = findChild(dialog.contentItem, "btnAction")
        verify(!button.visible)
        waitForRendering(dialog.contentItem)
        const plainHeight = dialog.height
        dialog.close()
        tryCompare(dialog, "visible", false)

        dialog.setAction("Show in folder")
        openDialog(dialog)
        verify(button.visible)
        compare(button.text, "Show in folder")
        // Under the message, inside the dialog.
        tryVerify(() => dialog.height > plainHeight)
        tryVerify(() => button.y >= label(dialog).y + label(dialog).height)
        mouseClick(button)
        tryCompare(dialog, "visible", false)
        compare(actionSpy.count, 1)
        compare(acceptedSpy.count, 0)

        dialog.setAction("")
        openDialog(dialog)
        verify(!button.visible)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // What a conversion's alert offers follows the back-end's English title and
    // whether the tool said anything; taking the offer asks for one thing only.
    function test_conversionAlertOffers_data() {
        return [
            { tag: "done", title: "Conversion done", hasOutput: false, offer: "Show in folder",
              wanted: "folderWanted" },
            { tag: "done, with output", title: "Conversion done", hasOutput: true,
              offer: "Show in folder", wanted: "folderWanted" },
            { tag: "failed, with output", title: "Conversion failed", hasOutput: true,
              offer: "Show the tool's output", wanted: "outputWanted" },
            { tag: "failed, without output", title: "Conversion failed", hasOutput: false, offer: "",
              wanted: "" }
        ]
    }

    function test_conversionAlertOffers(data) {
        const dialog = createDialog("AlertDlg")
        const spies = {}
        for (const name of ["folderWanted", "outputWanted"])
            spies[name] = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: name })
        dialog.showConversionAlert(data.title, "first line\nsecond line", data.hasOutput)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, data.title)
        compare(label(dialog).text, "first line\nsecond line")
        const button = findChild(dialog.contentItem, "btnAction")
        compare(button.visible, data.offer !== "")
        if (data.offer === "")
            return
        compare(button.text, data.offer)
        mouseClick(button)
        tryCompare(dialog, "visible", false)
        for (const name in spies)
            compare(spies[name].count, name === data.wanted ? 1 : 0, name)
        compare(acceptedSpy.count, 0)
    }

    // Tab moves from the message to the buttons, never into the message.
    function test_tabLeavesTheMessage_data() {
        return [
            { tag: "alert", document: "AlertDlg", action: "", button: "OK" },
            { tag: "alert with an offer", document: "AlertDlg", action: "Show in folder", button: "Show in folder" },
            { tag: "prompt", document: "PromptDlg", action: "", button: "Yes" }
        ]
    }

    function test_tabLeavesTheMessage(data) {
        const dialog = createDialog(data.document)
        if (data.action !== "")
            dialog.setAction(data.action)
        openDialog(dialog)
        const area = label(dialog)
        const before = area.text
        area.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(area.text, before)
        verify(!area.activeFocus)
        compare(testCase.Window.activeFocusItem.text, data.button)
    }
}
