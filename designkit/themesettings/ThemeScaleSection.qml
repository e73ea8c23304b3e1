pragma ComponentBehavior: Bound
// "Scale": the ratio as one of three chips, the base as a slider, and a
// readout of four steps of the live scale. The readout moves under the
// slider when one line does not fit.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia

ColumnLayout {
    id: section

    readonly property bool oneLine: baseControl.implicitWidth + readout.implicitWidth + 20 <= width

    spacing: 10

    ThemeSectionLabel { title: "Scale" }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: ThemeSettings.ratioPresets
            delegate: RatioChip {
                required property var modelData
                objectName: modelData.identifier
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                symbol: modelData.symbol
                name: modelData.name
                isSelected: ThemeSettings.ratioMatches(AppTheme.scaleRatio, modelData.value)
                onClicked: AppTheme.scaleRatio = modelData.value
                Accessible.name: modelData.label
            }
        }
    }
    GridLayout {
        objectName: "theme.scale.baseRow"
        Layout.fillWidth: true
        columns: section.oneLine ? 3 : 1
        columnSpacing: 10
        rowSpacing: 4
        RowLayout {
            id: baseControl
            spacing: 10
            Text {
                text: "Base"
                font.pixelSize: TextStyles.caption2
                color: section.ForegroundStyle.secondary
            }
            B.Slider {
                objectName: "theme.scale.base"
                Layout.preferredWidth: 220
                Layout.maximumWidth: 220
                from: 12
                to: 18
                value: AppTheme.scaleBase
                onMoved: AppTheme.scaleBase = value
                Accessible.name: "Base"
            }
            Text {
                objectName: "theme.scale.baseReadout"
                text: ThemeSettings.baseReadout(AppTheme.scaleBase)
                font.pixelSize: 11
                font.family: "monospace"
                color: section.ForegroundStyle.secondary
            }
        }
        Item {
            visible: section.oneLine
            Layout.fillWidth: true
        }
        Text {
            id: readout
            objectName: "theme.scale.readout"
            text: ThemeSettings.scaleReadout(AppTheme.scaleBase, AppTheme.scaleRatio)
            font.pixelSize: 11
            font.family: "monospace"
            color: section.ForegroundStyle.secondary
        }
    }
    Text {
        Layout.fillWidth: true
        text: "Every kit spacing & radius derives from base \u00D7 ratio. Adjusting these reflows the whole design system \u2014 the kit is the source of truth."
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        color: section.ForegroundStyle.secondary
        wrapMode: Text.Wrap
    }
}
