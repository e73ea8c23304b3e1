// A group box on the active surface style (ThemedGroupBoxStyle): the title in
// the headline font above the content, padded 10 points on standard and
// solid surfaces and 12 otherwise, on the themed panel fill (radius 12 for
// liquid glass, 10 otherwise).
import QtQuick
import QtQuick.Controls
import Orvia.theme

GroupBox {
    id: box

    readonly property bool plainSurface: AppTheme.surfaceStyle === SurfaceStyle.Standard
                                         || AppTheme.surfaceStyle === SurfaceStyle.Solid

    padding: plainSurface ? 10 : 12
    topPadding: padding + (label.visible ? label.implicitHeight + 6 : 0)
    spacing: 6

    label: Text {
        x: box.leftPadding
        y: box.padding
        width: box.availableWidth
        visible: text.length > 0
        text: box.title
        font.pixelSize: 13 * AppTheme.textScale
        font.weight: Font.DemiBold
        color: ForegroundStyle.primary
        elide: Text.ElideRight
    }

    background: SurfaceBackground {
        cornerRadius: AppTheme.surfaceStyle === SurfaceStyle.LiquidGlass ? 12 : 10
    }
}
