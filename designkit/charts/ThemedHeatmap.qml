// A labelled row × column intensity matrix: equal rounded tiles whose
// opacity grows with the value, column headers, row labels, and a legend
// with a readout of the hovered cell. Empty cells mean no data.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

Item {
    id: heat

    // Row labels, top to bottom. Default none.
    property var rows: []
    // Column keys, left to right. Default none.
    property var columns: []
    // cells[r][c]: a number, or null/undefined for no data. Default none.
    property var cells: []
    // Base colour; default undefined (cycling palette while chart colours
    // cycle, else the theme's danger role, else red).
    property var color: undefined
    // Width of the row-label column; default 50.
    property real rowLabelWidth: 50
    // Size of every tile; default 40 × 26.
    property real cellWidth: 40
    property real cellHeight: 26
    // Header text of a column key; default null (the key itself).
    property var columnLabel: null
    // Offsets the cycling palette's hue; default 0.
    property int cycleSeed: 0
    // The hovered cell; -1 when none. Default -1, -1.
    property int hoveredRow: -1
    property int hoveredColumn: -1

    readonly property glassWidgetStyle style: Glass.resolve(heat.Environment.glassWidgetStyle,
                                                            heat.ForegroundStyle.primary,
                                                            heat.ForegroundStyle.secondary)
    readonly property bool dark: heat.Environment.colorScheme === "dark"
    readonly property var environmentValues: heat.Environment.values
    readonly property color baseColor: Charts.color(heat.color, undefined,
                                                    heat.environmentValues.chartColorCyclePhase, heat.cycleSeed,
                                                    0, 1, Charts.dangerColor(AppTheme.dangerHex, heat.dark))
    readonly property real scaleMax: Charts.heatmapMaximum(heat.cells)
    readonly property var hoveredValue: heat.hoveredRow >= 0 && heat.hoveredRow < heat.rows.length
                                        && heat.hoveredColumn >= 0 && heat.hoveredColumn < heat.columns.length
                                        ? Charts.heatmapValue(heat.cells, heat.hoveredRow, heat.hoveredColumn)
                                        : undefined
    readonly property string readout: heat.hoveredValue !== undefined
        ? Charts.heatmapReadout(String(heat.rows[heat.hoveredRow]), String(heat.columns[heat.hoveredColumn]),
                                Number(heat.hoveredValue))
        : ""

    function headerText(key: string): string {
        const label = heat.columnLabel
        return label ? String(label(key)) : key
    }

    implicitWidth: Math.max(grid.width, legendRow.implicitWidth)
    implicitHeight: body.implicitHeight

    Column {
        id: body
        width: heat.width
        spacing: 8

        Flickable {
            width: Math.min(heat.width, grid.width)
            height: grid.height
            contentWidth: grid.width
            contentHeight: grid.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: grid
                spacing: 4

                Row {
                    spacing: 4
                    Item { width: heat.rowLabelWidth; height: 1 }
                    Repeater {
                        model: heat.columns
                        Text {
                            id: header
                            required property var modelData
                            width: heat.cellWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: heat.headerText(String(modelData))
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.weight: Font.Medium
                            color: heat.style.secondaryLabel
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Accessible.name: String(modelData)
                            ToolTip.visible: headerHover.hovered
                            ToolTip.text: String(modelData)
                            HoverHandler { id: headerHover }
                        }
                    }
                }

                Repeater {
                    model: heat.rows
                    Row {
                        id: gridRow
                        required property var modelData
                        required property int index
                        spacing: 4
                        Text {
                            width: heat.rowLabelWidth
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(gridRow.modelData)
                            textFormat: Text.PlainText
                            font.pixelSize: TextStyles.caption
                            color: heat.style.label
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                        }
                        Repeater {
                            model: heat.columns
                            Rectangle {
                                id: tile
                                required property var modelData
                                required property int index
                                readonly property int r: gridRow.index
                                readonly property int c: index
                                readonly property var value: Charts.heatmapValue(heat.cells, r, c)
                                readonly property bool present: value !== undefined
                                readonly property real intensity: present ? Charts.heatmapIntensity(Number(value), heat.scaleMax) : 0
                                readonly property bool isHovered: heat.hoveredRow === r && heat.hoveredColumn === c

                                objectName: "heatmap.cell." + r + "." + c
                                width: heat.cellWidth
                                height: heat.cellHeight
                                radius: 4
                                color: present ? Glass.opacity(heat.baseColor, intensity) : heat.style.track
                                Accessible.role: Accessible.StaticText
                                Accessible.name: String(gridRow.modelData) + ", " + String(modelData)
                                Accessible.description: present ? Charts.format(Number(value)) : "no data"

                                HoverHandler {
                                    onHoveredChanged: {
                                        if (hovered) {
                                            heat.hoveredRow = tile.r
                                            heat.hoveredColumn = tile.c
                                        } else if (tile.isHovered) {
                                            heat.hoveredRow = -1
                                            heat.hoveredColumn = -1
                                        }
                                    }
                                }
                                Text {
                                    anchors.centerIn: parent
                                    visible: tile.present
                                    text: tile.present ? Charts.format(Number(tile.value)) : ""
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.DemiBold
                                    color: tile.intensity > 0.55 ? "white" : heat.style.label
                                    Accessible.ignored: true
                                }
                                Rectangle {
                                    objectName: "heatmap.ring." + tile.r + "." + tile.c
                                    anchors.fill: parent
                                    anchors.margins: 0.6
                                    radius: 3.4
                                    color: "transparent"
                                    border.width: 1.2
                                    border.color: Qt.rgba(1, 1, 1, 0.85)
                                    opacity: tile.isHovered && tile.present ? 1 : 0
                                    Behavior on opacity {
                                        NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            id: legendRow
            spacing: 6
            Accessible.ignored: true
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "low"
                font.pixelSize: 8
                color: heat.style.secondaryLabel
            }
            Repeater {
                model: [0.2, 0.45, 0.7, 0.95]
                Rectangle {
                    required property real modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 8
                    radius: 2
                    color: Glass.opacity(heat.baseColor, modelData)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "high"
                font.pixelSize: 8
                color: heat.style.secondaryLabel
            }
            Item { width: 8; height: 1 }
            Text {
                objectName: "heatmap.readout"
                anchors.verticalCenter: parent.verticalCenter
                visible: heat.readout.length > 0
                text: heat.readout
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.family: "monospace"
                color: heat.style.secondaryLabel
            }
        }
    }
}
