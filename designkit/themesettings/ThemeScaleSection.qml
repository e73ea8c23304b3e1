pragma ComponentBehavior: Bound
// "Scale": the ratio as one of three chips, the base as a slider, and a
// readout of four steps of the live scale. The readout moves under the
// slider when one line does not fit.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.themesettings

ColumnLayout {
    id: section

    readonly property bool oneLine: baseControl.implicitWidth + readout.implicitWidth + 20 <= width

    spacing: 10

    ThemeSectionLabel { title: "Scale" }
    // A Row, not a layout, holds the chips, each an equal share of the
    // width on whole points as a row layout gives them: Qt 6.4's layouts can
    // lay out a chip the Repeater has just deleted.
    Row {
        id: chips
        Layout.fillWidth: true
        // What a row layout of equal shares asks for: 10 points a chip.
        Layout.preferredWidth: Math.max(0, chipRepeater.count * (10 + chips.spacing) - chips.spacing)
        visible: chipRepeater.count > 0
        spacing: 8
        Repeater {
            id: chipRepeater
            model: ThemeSettings.ratioPresets
            delegate: RatioChip {
                required property var modelData
                objectName: modelData.identifier
                required property int index
                readonly property real step: (chips.width + chips.spacing) / chipRepeater.count
                width: Math.round((index + 1) * step) - Math.round(index * step) - chips.spacing
                symbol: modelData.symbol
                name: modelData.name
                isSelected: ThemeSettings.ratioMatches(AppTheme.scaleRatio, modelData.value)
                onClicked: AppTheme.scaleRatio = modelData.value
                Accessible.name: modelData.label
            }
        }
    }
    Item {
        // One line (base, spacer, readout) when it fits, else the readout
        // 4 below the base control.
        objectName: "theme.scale.baseRow"
        Layout.fillWidth: true
        implicitWidth: baseControl.implicitWidth + 10 + readout.implicitWidth
        implicitHeight: section.oneLine ? Math.max(baseControl.implicitHeight, readout.implicitHeight)
                                        : baseControl.implicitHeight + 4 + readout.implicitHeight
        RowLayout {
            id: baseControl
            y: section.oneLine ? (parent.height - height) / 2 : 0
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
        Text {
            id: readout
            objectName: "theme.scale.readout"
            x: section.oneLine ? parent.width - width : 0
            y: section.oneLine ? (parent.height - height) / 2 : baseControl.height + 4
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
