pragma ComponentBehavior: Bound
// Label-over-value fact columns that share the width equally; drawn on the
// panel that holds them, with no glass of their own.
//   GlassStatStrip { stats: [{ label: "Hours", value: "Open", valueColor: "green" },
//                            { label: "Distance", value: "250 m" }] }
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.mobile

Item {
    id: strip

    // Stats { label, value, systemImage (optional), valueColor (optional) }.
    property var stats: []

    implicitWidth: columns.implicitWidth
    implicitHeight: columns.implicitHeight

    RowLayout {
        id: columns
        width: strip.width
        spacing: 8
        Repeater {
            model: strip.stats
            delegate: Column {
                id: stat
                required property var modelData
                // A value's own colour is made to read on the glass.
                readonly property color valueColor: modelData.valueColor !== undefined
                                                    ? MobileGlass.inkOnGlass(modelData.valueColor,
                                                                             strip.Environment.colorScheme === "dark")
                                                    : strip.ForegroundStyle.primary
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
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
