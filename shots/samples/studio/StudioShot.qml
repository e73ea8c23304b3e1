// The theme studio on a window background, over the gradient wallpaper, for
// a given set of features; Cards is selected and the main panel hovered.
import QtQuick
import Orvia

Rectangle {
    id: shot

    property int features: ThemeStudioModel.AllFeatures

    width: 1100
    height: 760
    color: AppTheme.windowBackground

    ThemeStudio {
        id: studio
        anchors.fill: parent
        features: shot.features
    }
    Component.onCompleted: {
        AppTheme.wallpaperKind = WallpaperKind.Gradient
        AppTheme.wallpaperGradient = WallpaperGradient.Aurora
        studio.model.selected = StudioTarget.Surfaces
        studio.model.hoverEnter(StudioTarget.Main)
    }
}
