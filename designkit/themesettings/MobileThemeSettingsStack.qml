pragma ComponentBehavior: Bound
// The phone-first theme editor: glass cards (Appearance, optional
// Wallpaper, Accent, Glass, Message box, Glow, Live Sample) that edit the
// shared theme directly. No scroll view of its own: a host that scrolls
// places it as it is. Glow and Live Sample only preview; they store nothing.
//   MobileThemeSettingsStack { wallpaper: true }
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile
import Orvia.wallpaper
import Orvia.themesettings

Item {
    id: stack

    property bool wallpaper: false
    // The sample's glass is lit, and how brightly (0…1); never stored. The
    // glow is seeded once, on the first showing.
    property bool glowOn: true
    property real glow: 0.78

    readonly property bool dark: stack.Environment.colorScheme === "dark"
    readonly property color accent: ThemeSettings.accentColor(AppTheme.accentColor, dark)
    readonly property color glassTintOrAccent: ThemeSettings.colorOr(AppTheme.glassTintHex, accent)
    readonly property color composerTintOrAccent: ThemeSettings.colorOr(AppTheme.composerTintHex, accent)

    implicitWidth: 390
    implicitHeight: cards.implicitHeight + 32
    Component.onCompleted: glow = ThemeSettings.glowSeed(AppTheme.glassTintHex)

    ColumnLayout {
        id: cards
        x: 16
        y: 16
        width: stack.width - 32
        spacing: 16

        GlassSettingsCard {
            objectName: "mobiletheme.card.appearance"
            Layout.fillWidth: true
            title: "Appearance"
            systemImage: "circle.lefthalf.filled"
            GlassSegmented {
                objectName: "mobiletheme.appearance"
                selection: AppTheme.appearance
                onSelectionChanged: AppTheme.appearance = selection
                segments: [{ title: "Light", systemImage: "sun.max", value: AppearanceMode.Light },
                           { title: "Dark", systemImage: "moon.fill", value: AppearanceMode.Dark },
                           { title: "System", systemImage: "circle.lefthalf.filled", value: AppearanceMode.System }]
            }
        }
        MobileWallpaperCard {
            objectName: "mobiletheme.card.wallpaper"
            Layout.fillWidth: true
            visible: stack.wallpaper
        }
        GlassSettingsCard {
            objectName: "mobiletheme.card.accent"
            Layout.fillWidth: true
            title: "Accent"
            systemImage: "paintpalette.fill"
            MobileAccentRow { Layout.fillWidth: true }
        }
        GlassSettingsCard {
            objectName: "mobiletheme.card.glass"
            Layout.fillWidth: true
            title: "Glass"
            systemImage: "drop.fill"
            GlassSegmented {
                objectName: "mobiletheme.glass.variant"
                selection: AppTheme.glassVariant
                onSelectionChanged: AppTheme.glassVariant = selection
                segments: [{ title: "Frosted", systemImage: "drop.fill", value: OrviaGlassVariant.Regular },
                           { title: "Ultra Clear", systemImage: "drop", value: OrviaGlassVariant.Clear }]
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    MobileCardLabel { text: "Tint" }
                    Item { Layout.fillWidth: true }
                    ClearTintChip {
                        opacity: AppTheme.glassTintHex !== undefined ? 1 : 0.45
                        onClicked: AppTheme.glassTintHex = undefined
                    }
                }
                GlassRevealSlider {
                    objectName: "mobiletheme.glass.tint"
                    Layout.fillWidth: true
                    mode: "tint"
                    color: stack.glassTintOrAccent
                    value: AppTheme.glassTintStrength
                    onMoved: v => AppTheme.glassTintStrength = v
                    Accessible.name: "Glass tint strength"
                }
            }
        }
        MobileComposerCard {
            objectName: "mobiletheme.card.composer"
            Layout.fillWidth: true
            accent: stack.accent
            tintOrAccent: stack.composerTintOrAccent
        }
        GlassSettingsCard {
            objectName: "mobiletheme.card.glow"
            Layout.fillWidth: true
            title: "Glow"
            systemImage: "sparkles"
            GlassToggleRow {
                objectName: "mobiletheme.glow.toggle"
                Layout.fillWidth: true
                title: "Glow"
                subtitle: "Light the sample's glass"
                systemImage: "wand.and.rays"
                iconColor: stack.glassTintOrAccent
                isOn: stack.glowOn
                onIsOnChanged: stack.glowOn = isOn
            }
            GlassRevealSlider {
                objectName: "mobiletheme.glow.slider"
                Layout.fillWidth: true
                visible: opacity > 0
                opacity: stack.glowOn ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }
                mode: "glow"
                color: stack.glassTintOrAccent
                value: stack.glow
                onMoved: v => stack.glow = v
                Accessible.name: "Glow"
            }
        }
        GlassSettingsCard {
            objectName: "mobiletheme.card.sample"
            Layout.fillWidth: true
            title: "Live Sample"
            systemImage: "eye.fill"
            ClearGlassButton {
                objectName: "mobiletheme.sample.button"
                Layout.alignment: Qt.AlignHCenter
                text: "Finish scan"
                tint: stack.glowOn ? stack.glassTintOrAccent : "transparent"
                cornerRadius: 36
                paddingH: 28
                paddingV: 15
                gloss: 1
                glow: stack.glow
                interactive: true
            }
            Text {
                objectName: "mobiletheme.sample.caption"
                Layout.fillWidth: true
                text: stack.glowOn
                      ? "Lit up \u2014 the accent (or glass tint) glows through the clear glass. Drag Glow to set how brightly."
                      : "Colourless clear glass. Flip Glow on to light it up."
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption
                color: stack.ForegroundStyle.secondary
                wrapMode: Text.Wrap
            }
        }
    }
}
