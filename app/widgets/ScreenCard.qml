// The rounded card that holds one block of a screen: a neutral or tinted
// wash with a hairline in the ordinary look, a raised navy panel with a
// coloured rim in the instrument look (Environment.instrumentStyle).
import QtQuick
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

Item {
    id: card

    // The card's colour; transparent (the default) means neutral, or the
    // accent in the instrument look.
    property color tint: "transparent"
    // Inset of the content on every edge; default 16.
    property real padding: 16
    // The content, laid out at the leading edge across the full width.
    default property alias content: holder.data

    readonly property bool dark: card.Environment.colorScheme === "dark"
    readonly property bool instrument: card.Environment.instrumentStyle
    readonly property bool increasedContrast: card.Environment.colorSchemeContrast === "increased"
    readonly property bool tinted: tint.a > 0
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color cardColor: tinted ? tint : accent

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding

    Rectangle {
        anchors.fill: parent
        radius: card.instrument ? 12 : 16
        color: card.instrument ? AppColors.faded(AppColors.instrumentPanelRaised, 0.92)
                               : card.tinted ? AppColors.faded(card.tint, 0.14) : AppColors.subtleFill(card.dark)
    }
    Rectangle {
        visible: card.instrument
        anchors.fill: parent
        radius: 12
        color: AppColors.faded(card.cardColor, card.tinted ? 0.12 : 0.06)
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: card.padding
    }
    Rectangle {
        anchors.fill: parent
        radius: card.instrument ? 12 : 16
        color: "transparent"
        border.width: 1
        border.color: card.instrument
                      ? AppColors.faded(card.cardColor, card.increasedContrast ? 0.9 : card.tinted ? 0.45 : 0.3)
                      : card.tinted ? AppColors.faded(card.tint, 0.35) : AppColors.hairline(card.dark)
    }
}
