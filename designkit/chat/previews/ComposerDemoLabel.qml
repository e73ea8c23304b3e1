// A caption over one composer of the states demo.
import QtQuick
import Orvia.platform
import Orvia.theme

Text {
    textFormat: Text.PlainText
    font.pixelSize: TextStyles.caption
    font.weight: Font.DemiBold
    color: ForegroundStyle.secondary
}
