pragma ComponentBehavior: Bound
// Label-over-value fact columns that share the width equally; drawn on the
// panel that holds them, with no glass of their own.
//   GlassStatStrip { stats: [{ label: "Hours", value: "Open", valueColor: "green" },
//                            { label: "Distance", value: "250 m" }] }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.mobile

Item {
    id: strip

    // Stats { label, value, systemImage (optional), valueColor (optional) }.
    property var stats: []

    // What a row layout of equal shares asks for: a point a column.
    implicitWidth: Math.max(0, statRepeater.count * (1 + columns.spacing) - columns.spacing)
    implicitHeight: columns.implicitHeight

    // A Row, not a layout, holds the columns, each an equal share of the
    // width: Qt 6.4's layouts can lay out a column the Repeater has just
    // deleted.
    Row {
        id: columns
        width: strip.width
        spacing: 8
        Repeater {
            id: statRepeater
            model: strip.stats
            delegate: Column {
                id: stat
                required property var modelData
                // A value's own colour is made to read on the glass.
                readonly property color valueColor: modelData.valueColor !== undefined
                                                    ? MobileGlass.inkOnGlass(modelData.valueColor,
                                                                             strip.Environment.colorScheme === "dark")
                                                    : strip.ForegroundStyle.primary
                width: (columns.width - columns.spacing * (statRepeater.count - 1)) / statRepeater.count
                spacing: 3
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stat.modelData.label ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.DemiBold
                    color: strip.ForegroundStyle.secondary
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: (stat.modelData.systemImage ?? "") !== ""
                        name: stat.modelData.systemImage ?? ""
                        size: TextStyles.subheadline
                        color: stat.valueColor
                    }
                    Text {
                        objectName: "statValue"
                        text: stat.modelData.value ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.headline
                        font.weight: Font.Bold
                        color: stat.valueColor
                    }
                }
            }
        }
    }
}
