import QtQuick

// A note under a list's own height: three small lines at most, in the form's
// softened text colour unless it says what stands in the way.
CodecNote {
    font.pixelSize: 11
    lineHeight: 0.85
    maximumLineCount: 3
    quiet: true
}
