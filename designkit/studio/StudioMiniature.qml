// The studio's working miniature of an application window, drawn with the
// live theme: wallpaper, header bar, sidebar, main panel with cards, buttons
// and status dots, assistant column and message box. Each editable region is
// a hotspot; parts the host does not render are left out.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.wallpaper
import Orvia.studio

StudioHotspot {
    id: window

    objectName: "studioMiniature"
    target: StudioTarget.Wallpaper
    active: window.studio !== null && window.studio.hasWallpaper
    implicitHeight: 460

    readonly property bool showsWallpaper: window.active && AppTheme.wallpaperKind !== WallpaperKind.None
    readonly property bool hasAssistant: window.studio !== null && window.studio.hasAssistantPanel

    Item {
        id: stage
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedClip { radius: 14 }
        Rectangle {
            anchors.fill: parent
            visible: !window.showsWallpaper
            color: AppTheme.windowBackground
        }
        ThemeWallpaperView {
            objectName: "studioWallpaper"
            anchors.fill: parent
            visible: window.showsWallpaper
        }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: stage
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Environment.overrides: ({ materialBackdrop: backdrop })

        StudioMiniatureHeader {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            visible: window.studio !== null && window.studio.hasHeaderBar
            studio: window.studio
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            StudioMiniatureSidebar {
                Layout.preferredWidth: 150
                Layout.fillHeight: true
                Layout.leftMargin: 8
                Layout.rightMargin: 3
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                studio: window.studio
            }
            StudioMiniatureMain {
                objectName: "studioMain"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 3
                Layout.rightMargin: window.hasAssistant ? 3 : 8
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                studio: window.studio
            }
            StudioMiniatureAssistant {
                objectName: "studioMiniatureAssistant"
                Layout.preferredWidth: 250
                Layout.fillHeight: true
                Layout.leftMargin: 3
                Layout.rightMargin: 8
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                visible: window.hasAssistant
                studio: window.studio
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        z: 2
        radius: 14
        color: "transparent"
        border.width: 1
        border.color: Glass.opacity(window.ForegroundStyle.primary, 0.12)
    }
}
