// The phone theme editor's Wallpaper card: None, the library's slides as
// portrait thumbnails and a Photos tile in one strip; the slideshow switch,
// its interval and shuffle; the dim slider; the last import error. Every
// choice goes straight into the shared theme.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile
import Orvia.wallpaper

GlassSettingsCard {
    id: card

    title: "Wallpaper"
    systemImage: "photo.on.rectangle"

    MobileWallpaperCardModel {
        id: cardModel
    }
    Component.onCompleted: cardModel.reload()
    onVisibleChanged: if (visible) cardModel.reload()

    // A tile is a button; a selected one says so to assistive technology.
    component Tile: Item {
        id: tile
        property bool selected: false
        default property alias tileContent: tileHolder.data
        signal tapped()
        implicitWidth: 60
        implicitHeight: 90
        Accessible.role: Accessible.Button
        Accessible.selectable: true
        Accessible.selected: tile.selected
        Accessible.onPressAction: tile.tapped()
        Rectangle {
            anchors.fill: parent
            radius: 12
            antialiasing: true
            color: Glass.opacity(tile.ForegroundStyle.secondary, 0.12)
        }
        Item {
            id: tileHolder
            anchors.fill: parent
            clip: true
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            antialiasing: true
            color: "transparent"
            border.width: tile.selected ? 3 : 1
            border.color: tile.selected ? AppTheme.accent : Glass.opacity(tile.ForegroundStyle.secondary, 0.25)
        }
        TapHandler {
            onTapped: tile.tapped()
        }
    }

    B.ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 94
        objectName: "mobiletheme.wallpaper.strip"
        B.ScrollBar.horizontal.policy: B.ScrollBar.AlwaysOff
        B.ScrollBar.vertical.policy: B.ScrollBar.AlwaysOff
        contentWidth: strip.implicitWidth + 4
        contentHeight: 94

        Row {
            id: strip
            x: 2
            y: 2
            spacing: 10

            Tile {
                selected: cardModel.noneSelected
                Accessible.name: qsTr("No wallpaper")
                onTapped: cardModel.chooseNone()
                SymbolImage {
                    anchors.centerIn: parent
                    name: "circle.slash"
                    size: TextStyles.title3
                    color: card.ForegroundStyle.secondary
                }
            }
            Repeater {
                model: cardModel.slides
                Tile {
                    id: slideTile
                    required property string modelData
                    selected: cardModel.selectedSlide === modelData
                    opacity: cardModel.slideshowOn ? 0.85 : 1
                    Accessible.name: cardModel.displayName(modelData)
                    Accessible.description: qsTr("Sets it as the wallpaper")
                    onTapped: cardModel.chooseSlide(modelData)
                    WallpaperThumbnail {
                        anchors.fill: parent
                        radius: 12
                        path: slideTile.modelData
                    }
                }
            }
            Tile {
                objectName: "mobiletheme.wallpaper.photos"
                enabled: !cardModel.importing
                Accessible.name: qsTr("Choose from Photos")
                onTapped: {
                    const path = Files.chooseFile(qsTr("Choose from Photos"),
                                                  ["Images (*.png *.jpg *.jpeg *.heic *.heif *.gif *.webp *.tiff *.tif *.bmp)"])
                    if (path !== "") cardModel.importFile(path)
                }
                B.BusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    running: cardModel.importing
                    visible: cardModel.importing
                }
                SymbolImage {
                    anchors.centerIn: parent
                    visible: !cardModel.importing
                    name: "photo.badge.plus"
                    size: TextStyles.title3
                    color: card.ForegroundStyle.secondary
                }
            }
        }
    }

    component SettingRow: RowLayout {
        id: settingRow
        property string symbol: ""
        property string label: ""
        spacing: 8
        SymbolImage {
            name: settingRow.symbol
            color: settingRow.ForegroundStyle.primary
        }
        Text {
            Layout.fillWidth: true
            text: settingRow.label
            font.pixelSize: TextStyles.body
            color: settingRow.ForegroundStyle.primary
        }
    }

    SettingRow {
        Layout.fillWidth: true
        symbol: "play.rectangle.on.rectangle"
        label: qsTr("Slideshow")
        B.Switch {
            objectName: "mobiletheme.wallpaper.slideshow"
            enabled: cardModel.slides.length > 0
            checked: cardModel.slideshowOn
            onToggled: cardModel.slideshowOn = checked
        }
    }
    SettingRow {
        Layout.fillWidth: true
        visible: cardModel.slideshowOn
        symbol: "timer"
        label: qsTr("Change every")
        B.ComboBox {
            objectName: "mobiletheme.wallpaper.interval"
            model: cardModel.intervalLabels
            currentIndex: cardModel.intervalIndex
            onActivated: index => cardModel.intervalIndex = index
        }
    }
    SettingRow {
        Layout.fillWidth: true
        visible: cardModel.slideshowOn
        symbol: "shuffle"
        label: qsTr("Shuffle")
        B.Switch {
            checked: AppTheme.wallpaperShuffle
            onToggled: AppTheme.wallpaperShuffle = checked
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: !cardModel.noneSelected
        spacing: 12
        SymbolImage { name: "sun.min"; color: card.ForegroundStyle.secondary }
        B.Slider {
            Layout.fillWidth: true
            objectName: "mobiletheme.wallpaper.dim"
            from: 0
            to: 0.8
            value: AppTheme.wallpaperDim
            onMoved: AppTheme.wallpaperDim = value
            Accessible.name: qsTr("Dim wallpaper")
            Accessible.description: cardModel.dimSpokenValue
        }
        SymbolImage { name: "moon"; color: card.ForegroundStyle.secondary }
    }
    Text {
        Layout.fillWidth: true
        visible: cardModel.importError !== ""
        text: cardModel.importError
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        color: "#FF3B30"
        wrapMode: Text.Wrap
    }
}
