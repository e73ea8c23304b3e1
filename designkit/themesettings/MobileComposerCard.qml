pragma ComponentBehavior: Bound
// The phone editor's message box card: the box's colour (the accent, one
// of eight presets, or a custom colour), its strength (the full slider is
// a stored 0.6) and a preview of the box on its tinted glass.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile
import Orvia.themesettings

GlassSettingsCard {
    id: card

    property color accent: "blue"
    property color tintOrAccent: accent

    readonly property bool dark: card.Environment.colorScheme === "dark"

    title: "Message box"
    systemImage: "text.bubble.fill"

    Flickable {
        objectName: "mobiletheme.composer.colour"
        Layout.fillWidth: true
        implicitHeight: colours.implicitHeight + 4
        contentWidth: colours.implicitWidth + 4
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: colours
            x: 2
            y: 2
            spacing: 12
            ComposerColorDot {
                objectName: "mobiletheme.composer.Accent"
                label: "Accent"
                color: card.accent
                isSelected: AppTheme.composerTintHex === undefined
                onClicked: AppTheme.composerTintHex = undefined
            }
            Repeater {
                model: ThemeSettings.composerAccents
                delegate: ComposerColorDot {
                    required property var modelData
                    readonly property string hex: ThemeSettings.accentHex(modelData.value, card.dark)
                    objectName: "mobiletheme.composer." + modelData.raw
                    label: modelData.raw
                    color: ThemeSettings.accentColor(modelData.value, card.dark)
                    isSelected: ThemeSettings.hexMatches(hex, AppTheme.composerTintHex)
                    onClicked: AppTheme.composerTintHex = hex !== "" ? hex : undefined
                }
            }
            ThemeColorWell {
                objectName: "mobiletheme.composer.custom"
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                color: card.tintOrAccent
                onPicked: picked => AppTheme.composerTintHex = ThemeSettings.storedHex(picked)
                Accessible.name: "Custom message box colour"
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        MobileCardLabel { text: "Strength" }
        GlassRevealSlider {
            objectName: "mobiletheme.composer.strength"
            Layout.fillWidth: true
            mode: "tint"
            color: card.tintOrAccent
            value: ThemeSettings.composerSliderValue(AppTheme.composerTintStrength)
            onMoved: v => AppTheme.composerTintStrength = ThemeSettings.composerStrength(v)
            Accessible.name: "Message box strength"
        }
    }
    Item {
        objectName: "mobiletheme.composer.preview"
        Layout.fillWidth: true
        implicitHeight: previewRow.implicitHeight + 28
        Accessible.ignored: true
        LiquidGlass {
            anchors.fill: parent
            radius: 18
            tint: AppTheme.composerTintColor.valid ? AppTheme.composerTintColor : "transparent"
        }
        RowLayout {
            id: previewRow
            x: 14
            y: 14
            width: parent.width - 28
            Text {
                text: "Message\u2026"
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.body
                color: card.ForegroundStyle.secondary
            }
            Item { Layout.fillWidth: true }
            SymbolImage {
                name: "arrow.up.circle.fill"
                size: TextStyles.title3
                color: card.accent
            }
        }
    }
}
