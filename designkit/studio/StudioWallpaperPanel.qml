// The studio's wallpaper editor: the kind, then the gradient, the image and
// its fit, or the slideshow folder, interval, shuffle and fit, and the dim
// while there is a wallpaper. Changing the kind keeps every other setting.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio
    readonly property int kind: AppTheme.wallpaperKind
    readonly property var fills: StudioValues.menuOptions(ThemeVocabulary.wallpaperFills)

    spacing: 14

    StudioMenu {
        Layout.fillWidth: true
        label: qsTr("Wallpaper")
        menuName: "theme.studio.wallpaperKind"
        options: StudioValues.menuOptions(ThemeVocabulary.wallpaperKinds)
        value: AppTheme.wallpaperKind
        onPicked: value => AppTheme.wallpaperKind = value
    }
    StudioMenu {
        objectName: "studioGradientMenu"
        Layout.fillWidth: true
        visible: panel.kind === WallpaperKind.Gradient
        label: qsTr("Gradient")
        options: StudioValues.menuOptions(ThemeVocabulary.wallpaperGradients)
        value: AppTheme.wallpaperGradient
        onPicked: value => AppTheme.wallpaperGradient = value
    }
    RowLayout {
        Layout.fillWidth: true
        visible: panel.kind === WallpaperKind.Custom
        OrviaButton {
            objectName: "theme.studio.wallpaper.chooseImage"
            text: qsTr("Choose image…")
            kind: "bordered"
            size: "small"
            onClicked: panel.studio.chooseWallpaperImage()
        }
        Text {
            objectName: "studioWallpaperFile"
            Layout.fillWidth: true
            visible: AppTheme.wallpaperPath !== undefined
            text: StudioValues.fileName(AppTheme.wallpaperPath)
            elide: Text.ElideMiddle
            maximumLineCount: 1
            color: panel.ForegroundStyle.secondary
            font.pixelSize: TextStyles.caption
        }
    }
    OrviaButton {
        objectName: "theme.studio.wallpaper.chooseFolder"
        visible: panel.kind === WallpaperKind.Slideshow
        text: qsTr("Choose folder…")
        kind: "bordered"
        size: "small"
        onClicked: panel.studio.chooseWallpaperFolder()
    }
    StudioMenu {
        Layout.fillWidth: true
        visible: panel.kind === WallpaperKind.Slideshow
        label: qsTr("Change every")
        options: StudioValues.slideIntervals()
        value: AppTheme.wallpaperInterval
        onPicked: value => AppTheme.wallpaperInterval = value
    }
    B.Switch {
        id: shuffle
        visible: panel.kind === WallpaperKind.Slideshow
        text: qsTr("Shuffle")
        checked: AppTheme.wallpaperShuffle
        font.pixelSize: TextStyles.callout
        onToggled: AppTheme.wallpaperShuffle = shuffle.checked
    }
    StudioMenu {
        objectName: "studioFillMenu"
        Layout.fillWidth: true
        visible: panel.kind === WallpaperKind.Custom || panel.kind === WallpaperKind.Slideshow
        label: qsTr("Fit")
        options: panel.fills
        value: AppTheme.wallpaperFill
        onPicked: value => AppTheme.wallpaperFill = value
    }
    StudioSlider {
        objectName: "studioDimSlider"
        Layout.fillWidth: true
        visible: panel.kind !== WallpaperKind.None
        label: "Dim"
        from: 0
        to: 0.85
        value: AppTheme.wallpaperDim
        readout: StudioValues.percentReadout(AppTheme.wallpaperDim)
        sliderName: "theme.studio.wallpaperDim"
        onMoved: value => AppTheme.wallpaperDim = value
    }
}
