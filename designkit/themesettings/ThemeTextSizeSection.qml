// "Text Size": the four sizes as a picker and one sentence on the chosen one.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.themesettings

ColumnLayout {
    id: section

    property bool compactPickers: false

    spacing: 10

    ThemeSectionLabel { title: "Text Size" }
    ThemePicker {
        objectName: "theme.textSize"
        Layout.fillWidth: !section.compactPickers
        compact: section.compactPickers
        options: ThemeVocabulary.textSizes
        current: AppTheme.textSize
        onChosen: value => AppTheme.textSize = value
        Accessible.name: "Text Size"
    }
    Text {
        objectName: "theme.textSize.caption"
        Layout.fillWidth: true
        text: ThemeSettings.textSizeCaption(AppTheme.textSize)
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        color: section.ForegroundStyle.secondary
        wrapMode: Text.Wrap
    }
}
