// The status badges after an item's name: read only in part, protected,
// only in the cloud, hard-linked; each explains itself as a tooltip.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Diskspace

Row {
    id: badges

    required property spaceNode item

    readonly property bool dark: badges.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    spacing: 4

    Repeater {
        model: DiskSpaceTexts.badges(badges.item)
        RankedBadge {
            required property spaceBadge modelData
            objectName: "badge:" + modelData.symbol
            name: modelData.symbol
            help: modelData.help
            color: modelData.tone === "warning" ? AppColors.warningAmber
                 : modelData.tone === "accent" ? badges.accent : ForegroundStyle.secondary
        }
    }
}
