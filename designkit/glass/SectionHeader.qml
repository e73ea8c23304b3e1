// An icon and title row heading a settings or dashboard section; the title
// takes the label colour of the ground it sits on.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

RowLayout {
    id: header

    // Symbol name; default "".
    property string icon: ""
    // Shown verbatim; default "".
    property string title: ""
    // Colour of the icon; default the accent.
    property color color: AppTheme.accent
    readonly property glassWidgetStyle style: Glass.resolve(header.Environment.glassWidgetStyle,
                                                            header.ForegroundStyle.primary,
                                                            header.ForegroundStyle.secondary)

    spacing: 8

    SymbolImage {
        name: header.icon
        size: TextStyles.title3
        color: header.color
    }
    Text {
        Layout.fillWidth: true
        text: header.title
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.subheadline
        font.weight: Font.DemiBold
        color: header.style.label
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
