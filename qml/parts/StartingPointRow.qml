import QtQuick
import QtQuick.Controls
import OstrevanQml

// Sets the choices at once for a common use; follows them when they are
// changed by hand ("Custom").
FormRow {
    id: row

    required property BackEnd backend
    required property ChoicesPanel choices

    label: qsTr("Starting point:")

    CodecBox {
        id: comboStart
        objectName: "comboStart"
        width: 180
        context: "StartingPoints"
        model: row.backend.startingPointNames
        currentIndex: model.indexOf(row.choices.startingPoint)
        Accessible.name: qsTr("Starting point")
        onActivated: index => {
            row.choices.applyStartingPoint(textAt(index))
            // Custom picked by hand sets nothing: the form's own starting
            // point shows again.
            currentIndex = Qt.binding(() => model.indexOf(row.choices.startingPoint))
        }
    }
}
