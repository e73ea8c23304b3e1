// The glass input surface (orviaGlassField): an ultra-thin material over
// black at 0.22 with a white hairline at 0.09; corners and paddings are steps
// of the theme scale (step −2 across, step −3 up and down).
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.TextField {
    id: field

    // NaN (default) takes the scale's step −2.
    property real cornerRadius: NaN
    readonly property real stepMinus2: Glass.scaleStep(-2, AppTheme.scaleBase, AppTheme.scaleRatio)
    readonly property real stepMinus3: Glass.scaleStep(-3, AppTheme.scaleBase, AppTheme.scaleRatio)

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: contentHeight + topPadding + bottomPadding
    leftPadding: stepMinus2
    rightPadding: stepMinus2
    topPadding: stepMinus3
    bottomPadding: stepMinus3
    font.pixelSize: TextStyles.body
    color: field.ForegroundStyle.primary
    placeholderTextColor: field.ForegroundStyle.tertiary
    selectionColor: AppTheme.accent
    selectedTextColor: "white"
    verticalAlignment: TextInput.AlignVCenter

    background: GlassFieldBackground {
        radius: isNaN(field.cornerRadius) ? field.stepMinus2 : field.cornerRadius
    }

    Text {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.text.length === 0 && !field.preeditText
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
