// "Clear tint" as a small glass capsule; it never disables itself.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

T.AbstractButton {
    id: chip

    objectName: "mobiletheme.glass.clearTint"
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    containmentMask: HitShape { target: chip; shape: "capsule" }
    Accessible.name: "Clear tint"

    background: LiquidGlass {
        shape: "capsule"
        interactive: true
    }
    contentItem: Row {
        spacing: 5
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "xmark.circle.fill"
            size: TextStyles.caption
            color: chip.ForegroundStyle.secondary
        }
        Text {
            text: "Clear tint"
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption
            font.weight: Font.DemiBold
            color: chip.ForegroundStyle.secondary
        }
    }
}
