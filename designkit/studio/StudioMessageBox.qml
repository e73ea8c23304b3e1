// The miniature's message box: placeholder, labels and send symbol on the
// liquid glass tinted with the theme's message-box tint.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

StudioHotspot {
    id: box

    objectName: "studioMessageBox"
    target: StudioTarget.Composer
    implicitHeight: content.implicitHeight + 24

    LiquidGlass {
        anchors.fill: parent
        variant: OrviaGlassVariant.Regular
        radius: 16
        tint: AppTheme.composerTintColor.valid ? AppTheme.composerTintColor : "transparent"
    }
    ColumnLayout {
        id: content
        x: 12
        y: 12
        width: box.width - 24
        spacing: 8
        Text {
            text: "Message…"
            color: box.ForegroundStyle.secondary
            font.pixelSize: TextStyles.body
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            SymbolImage { name: "bubble.left"; size: TextStyles.caption; color: box.ForegroundStyle.primary }
            Text { text: "Chat"; color: box.ForegroundStyle.primary; font.pixelSize: TextStyles.caption }
            SymbolImage { name: "cpu"; size: TextStyles.caption; color: AppTheme.accent }
            Text { text: "Local 8B"; color: AppTheme.accent; font.pixelSize: TextStyles.caption }
            Item { Layout.fillWidth: true }
            SymbolImage { name: "arrow.up.circle.fill"; size: TextStyles.title3; color: AppTheme.accent }
        }
    }
}
