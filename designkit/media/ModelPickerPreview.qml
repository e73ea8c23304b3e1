// The catalogue's model picker: the sample listing consolidated, the first
// provider's newest model selected through its cloud route; choices are
// kept in the "catalog.preview" settings suite across builds and launches.
import QtQuick
import Orvia

ModelPickerSheet {
    width: 380
    height: 520
    models: ModelCatalogs.sampleModels()
    selectedId: ModelCatalogs.sampleSelection()
    title: "Model"
    prefs: ModelPickerPrefs {
        storageKey: "catalog.modelPickerPreview"
        suite: "catalog.preview"
    }
}
