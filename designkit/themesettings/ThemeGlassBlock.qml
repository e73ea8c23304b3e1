// The Liquid Glass controls of the surface section: the variant (Frosted
// or Ultra Clear) and the glass tint with its strength and "Clear".
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings

ColumnLayout {
    id: block

    property bool compactPickers: false
    readonly property bool tintStored: AppTheme.glassTintHex !== undefined

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text {
            text: "Glass"
            font.pixelSize: TextStyles.caption2
            color: block.ForegroundStyle.secondary
        }
        ThemePicker {
            objectName: "theme.glass.variant"
            Layout.fillWidth: block.compactPickers
            Layout.preferredWidth: block.compactPickers ? -1 : 260
            Layout.maximumWidth: block.compactPickers ? 100000 : 260
            compact: block.compactPickers
            options: ThemeSettings.glassVariantOptions
            current: AppTheme.glassVariant
            onChosen: value => AppTheme.glassVariant = value
        }
        Item { Layout.fillWidth: true }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text {
            text: "Tint"
            font.pixelSize: TextStyles.caption2
            color: block.ForegroundStyle.secondary
        }
        ThemeColorWell {
            objectName: "theme.glass.tintWell"
            color: ThemeSettings.colorOr(AppTheme.glassTintHex, Glass.accentColor(block.Environment.colorScheme === "dark"))
            onPicked: picked => AppTheme.glassTintHex = ThemeSettings.storedHex(picked)
        }
        B.Slider {
            objectName: "theme.glass.tintStrength"
            Layout.fillWidth: true
            Layout.maximumWidth: 180
            from: 0
            to: 1
            value: AppTheme.glassTintStrength
            onMoved: AppTheme.glassTintStrength = value
            Accessible.name: "Tint strength"
        }
        B.Button {
            objectName: "theme.glass.clearTint"
            flat: true
            text: "Clear"
            font.pixelSize: TextStyles.caption2
            opacity: block.tintStored ? 1 : 0.4
            onClicked: AppTheme.glassTintHex = undefined
        }
        Item { Layout.fillWidth: true }
    }
    Text {
        Layout.fillWidth: true
        text: "Tint colors the glass itself; the slider sets how strongly. Frosted reads over anything, Ultra Clear shines over imagery."
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption2
        objectName: "theme.hint"
        // Secondary: a hint this small at the tertiary level is near 2:1.
        color: block.ForegroundStyle.secondary
        wrapMode: Text.Wrap
    }
}
