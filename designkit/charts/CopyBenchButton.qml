// Copies a text made at the moment of the tap to the clipboard and says
// "Copied ✓" until 1.5 s after the tap.
import QtQuick
import QtQuick.Controls
import Orvia.charts

Button {
    id: button

    // Default "".
    property string title: ""
    // A function returning the text to copy; default null (copies "").
    property var textProvider: null
    readonly property bool copied: copyState.copied

    text: copyState.copied ? "Copied \u2713" : button.title
    onClicked: {
        const provider = button.textProvider
        copyState.copy(provider ? String(provider()) : "")
    }

    CopyBenchState { id: copyState }
}
