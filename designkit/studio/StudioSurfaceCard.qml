// One surface style in the studio's cards editor: a sample of the style's
// fill beside its symbol, title and subtitle; tinted while it is the
// theme's style.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia

B.AbstractButton {
    id: card

    property int surfaceStyle: SurfaceStyle.Standard
    property string title: ""
    property string subtitle: ""
    property string symbol: ""
    readonly property bool isSelected: AppTheme.surfaceStyle === card.surfaceStyle

    objectName: "theme.studio.surface." + card.title
    implicitHeight: 44
    Accessible.name: card.title
    Accessible.selected: card.isSelected
    onClicked: AppTheme.surfaceStyle = card.surfaceStyle

    background: Rectangle {
        radius: 10
        color: card.isSelected ? Glass.opacity(AppTheme.accent, 0.12) : Glass.opacity(card.ForegroundStyle.primary, 0.04)
        border.width: 1
        border.color: card.isSelected ? AppTheme.accent : Glass.opacity(card.ForegroundStyle.primary, 0.1)
    }
    contentItem: RowLayout {
        spacing: 10
        SurfaceBackground {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 26
            style: card.surfaceStyle
            cornerRadius: 6
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                text: card.title
                color: card.ForegroundStyle.primary
                font.pixelSize: TextStyles.callout
                font.weight: Font.DemiBold
            }
            Text {
                Layout.fillWidth: true
                text: card.subtitle
                elide: Text.ElideRight
                color: card.ForegroundStyle.secondary
                font.pixelSize: TextStyles.caption2
            }
        }
        SymbolImage {
            name: card.isSelected ? "checkmark.circle.fill" : card.symbol
            color: card.isSelected ? AppTheme.accent : card.ForegroundStyle.secondary
        }
    }
    leftPadding: 8
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
}
