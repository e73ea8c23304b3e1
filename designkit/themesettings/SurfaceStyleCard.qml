// One surface style as a card: symbol, name and a two-line description,
// a check when selected; selected, a tint fill and a tinted border.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: card

    property int surfaceStyle: SurfaceStyle.Standard
    property bool isSelected: false

    readonly property var entry: ThemeVocabulary.surfaceStyles[surfaceStyle] ?? ({})
    readonly property color tint: AppTheme.accent

    padding: 12
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: entry.title ?? ""
    Accessible.checked: isSelected

    background: Rectangle {
        radius: 10
        antialiasing: true
        color: card.isSelected ? Glass.opacity(card.tint, 0.08) : Glass.opacity(card.ForegroundStyle.primary, 0.04)
        border.width: card.isSelected ? 1.5 : 0.5
        border.color: card.isSelected ? card.tint : Glass.opacity(card.ForegroundStyle.primary, 0.08)
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    }
    contentItem: RowLayout {
        spacing: 10
        SymbolImage {
            Layout.preferredWidth: 28
            name: card.entry.symbol ?? ""
            size: TextStyles.title3
            color: card.isSelected ? card.tint : card.ForegroundStyle.secondary
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                width: parent.width
                text: card.entry.title ?? ""
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.callout
                font.weight: Font.Medium
                color: card.ForegroundStyle.primary
                elide: Text.ElideRight
            }
            Text {
                objectName: "description"
                width: parent.width
                text: card.entry.subtitle ?? ""
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption
                color: card.ForegroundStyle.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        SymbolImage {
            visible: card.isSelected
            name: "checkmark.circle.fill"
            color: card.tint
        }
    }
}
