import QtQuick
import QtQuick.Controls

// The bar of the running conversion, with what it says in words over it:
// red up to the share done, or a sweep while the duration is unknown.
// Reads the window's backend and runStatus.
ProgressBar {
    id: bar

    x: 10
    // Leaves 10 free on either side of the form.
    width: parent ? parent.width - 20 : 0
    // A list's run shows the share of the whole list.
    value: runStatus.list ? runStatus.listShare : backend.progressValue
    // Without a known duration there is no share to show, only motion.
    indeterminate: runStatus.indeterminate
    Accessible.name: qsTr("Conversion progress")
    Accessible.description: runStatus.barText

    contentItem: Item {
        Rectangle {
            objectName: "progressFill"
            visible: !bar.indeterminate
            width: bar.value * bar.width
            height: bar.height
            color: "#aa0000"
        }
        Rectangle {
            id: sweep
            objectName: "progressSweep"
            visible: bar.indeterminate
            width: bar.width / 5
            height: bar.height
            color: "#aa0000"
            SequentialAnimation on x {
                running: sweep.visible
                loops: Animation.Infinite
                NumberAnimation {
                    from: 0
                    to: bar.width - sweep.width
                    duration: 1200
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    from: bar.width - sweep.width
                    to: 0
                    duration: 1200
                    easing.type: Easing.InOutQuad
                }
            }
        }
        Text {
            objectName: "progressText"
            anchors.centerIn: parent
            text: runStatus.barText
            // Legible over the red fill and the empty trough alike.
            color: bar.palette.text
            style: Text.Outline
            styleColor: bar.palette.base
        }
    }
}
