// One action pill of the lightbox: the symbol and the title on glass; a
// prominent pill is tinted with the theme's preset accent.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.Button {
    id: pill

    property string symbol: ""
    // Default false.
    property bool prominent: false
    property color accent: AppTheme.accent

    readonly property color ink: prominent ? "white" : pill.ForegroundStyle.primary

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    opacity: pressed ? 0.85 : 1

    contentItem: Row {
        spacing: 6
        SymbolImage {
            visible: pill.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: pill.symbol
            size: TextStyles.body
            color: pill.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            font.pixelSize: TextStyles.body
            font.weight: Font.Medium
            color: pill.ink
        }
    }
    background: LiquidGlass {
        shape: "capsule"
        interactive: true
        tint: pill.prominent ? pill.accent : "transparent"
    }
}
