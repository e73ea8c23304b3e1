// The model picker preview in edit mode over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 380
    height: 520

    GlassModalCard {
        anchors.fill: parent
        ModelPickerSheet {
            models: ModelCatalogs.sampleModels()
            selectedId: ModelCatalogs.sampleSelection()
            initialEditing: true
            prefs: ModelPickerPrefs {
                storageKey: "shots.modelPicker"
            }
        }
    }
}
