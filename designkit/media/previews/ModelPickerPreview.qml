// The catalogue's model picker: the sample listing consolidated, the first
// provider's newest model selected through its cloud route; choices are
// kept in the "catalog.preview" settings suite across builds and launches.
// The sheet sits on a plate of the scheme's window colour, as it does in a
// host's window: its accent buttons, marks and grey headers would vanish on
// the catalogue's blue backdrop.
import QtQuick
import Orvia.platform
import Orvia.media

Rectangle {
    id: plate

    readonly property alias prefs: sheet.prefs

    width: 380
    height: 520
    radius: 16
    color: plate.Environment.colorScheme === "dark" ? "#1E1E1E" : "#F5F5F7"

    ModelPickerSheet {
        id: sheet
        anchors.fill: parent
        models: ModelCatalogs.sampleModels()
        selectedId: ModelCatalogs.sampleSelection()
        title: "Model"
        prefs: ModelPickerPrefs {
            storageKey: "catalog.modelPickerPreview"
            suite: "catalog.preview"
        }
    }
}
