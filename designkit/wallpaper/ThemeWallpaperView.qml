// The configured wallpaper at a window's root, behind every panel: nothing, a
// built-in gradient, one image (stills and GIFs) or a slideshow, from the
// shared theme's settings, with the dim layer over it. It takes no input.
//   Item { ThemeWallpaperView { anchors.fill: parent }  MainContent {} }
import QtQuick
import Orvia.theme
import Orvia.wallpaper

Item {
    id: view

    readonly property int kind: AppTheme.wallpaperKind
    readonly property string customPath: AppTheme.wallpaperPath !== undefined
                                         ? WallpaperLibrary.resolve(AppTheme.wallpaperPath) : ""
    readonly property string slideshowFolder: AppTheme.wallpaperFolder !== undefined
                                              && WallpaperLibrary.resolve(AppTheme.wallpaperFolder) === AppTheme.wallpaperFolder
                                              ? AppTheme.wallpaperFolder : WallpaperLibrary.defaultFolder

    enabled: false

    WallpaperGradientFill {
        anchors.fill: parent
        visible: view.kind === WallpaperKind.Gradient
        gradient: AppTheme.wallpaperGradient
    }
    WallpaperImage {
        anchors.fill: parent
        visible: view.kind === WallpaperKind.Custom && view.customPath !== ""
        path: visible ? view.customPath : ""
        fill: AppTheme.wallpaperFill
    }
    Loader {
        id: slideshow
        anchors.fill: parent
        active: view.kind === WallpaperKind.Slideshow
        // The folder is handed in from outside: an inline component here
        // reaches no id of this file.
        Binding {
            target: slideshow.item
            property: "folder"
            value: view.slideshowFolder
            when: slideshow.item !== null
        }
        sourceComponent: WallpaperSlideshow {
            fill: AppTheme.wallpaperFill
            interval: AppTheme.wallpaperInterval
            shuffle: AppTheme.wallpaperShuffle
            fade: 2.5
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: view.kind !== WallpaperKind.None && AppTheme.wallpaperDim > 0.01
        color: Qt.rgba(0, 0, 0, AppTheme.wallpaperDim)
    }
}
