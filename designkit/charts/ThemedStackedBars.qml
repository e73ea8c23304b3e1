// Composition over time: one column per period, each a stack of series
// segments, with a value axis, column labels and a legend. Pointing at a
// column isolates it and shows a glass tooltip with its values.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

Column {
    id: stacked

    // Columns, left to right: { id, label, values: { seriesId: value } }
    // (`Charts.stackedColumn`). Default none.
    property var columns: []
    // Series in stacking order, first at the bottom: { id, label, color }
    // (`Charts.stackedSeries`). Default none.
    property var series: []
    // Height of the bar area and the axis; default 130.
    property real barAreaHeight: 130
    // The value that fills the bar area; default undefined (largest total).
    property var maxValue: undefined
    // Value axis on the left; default true.
    property bool yAxisLabels: true
    // Legend under the chart; default true.
    property bool showLegend: true
    // Offsets the cycling palette's hues; default 0.
    property int cycleSeed: 0
    // Text of every number: a function of one number; default null
    // (`Charts.compact`).
    property var valueFormat: null
    // Id of the hovered column, or undefined. Default undefined.
    property var hovered: undefined

    readonly property glassWidgetStyle style: Glass.resolve(stacked.Environment.glassWidgetStyle,
                                                            stacked.ForegroundStyle.primary,
                                                            stacked.ForegroundStyle.secondary)
    readonly property bool dark: stacked.Environment.colorScheme === "dark"
    readonly property var environmentValues: stacked.Environment.values
    readonly property var phase: stacked.environmentValues.chartColorCyclePhase
    // Reading `accent` keeps the palette current when the theme's colours change.
    readonly property var chartColors: AppTheme.accent.valid ? Charts.palette(stacked.dark)
                                                             : Charts.palette(stacked.dark)
    readonly property int seriesCount: stacked.series ? stacked.series.length : 0
    readonly property int columnCount: stacked.columns ? stacked.columns.length : 0
    readonly property var seriesColors: {
        const out = []
        for (let i = 0; i < stacked.seriesCount; ++i)
            out.push(Charts.color(stacked.series[i].color, undefined, stacked.phase, stacked.cycleSeed, i,
                                  stacked.seriesCount, stacked.chartColors[i % stacked.chartColors.length]))
        return out
    }
    readonly property real scaleMax: Charts.stackedScaleMaximum(stacked.columns, stacked.maxValue)
    readonly property real gap: Charts.columnGap(stacked.columnCount)
    readonly property int stride: Charts.labelStride(stacked.columnCount)
    readonly property var hoveredColumn: {
        if (stacked.hovered === undefined) return undefined
        for (let i = 0; i < stacked.columnCount; ++i)
            if (String(stacked.columns[i].id) === stacked.hovered) return stacked.columns[i]
        return undefined
    }

    function formatted(value: real): string {
        const format = stacked.valueFormat
        return format ? String(format(value)) : Charts.compact(value)
    }
    function seriesLabel(s: var): string {
        return String(s.label && String(s.label).length > 0 ? s.label : s.id)
    }
    // The drawn segments of a column, bottom up: { y, height, color }.
    function segments(column: var): var {
        const out = []
        let bottom = stacked.barAreaHeight
        for (let i = 0; i < stacked.seriesCount; ++i) {
            const v = column.values ? column.values[stacked.series[i].id] : undefined
            const h = v === undefined ? 0 : Charts.segmentHeight(Number(v), stacked.scaleMax, stacked.barAreaHeight)
            if (h <= 0) continue
            bottom -= h
            out.push({ y: bottom, height: h, color: stacked.seriesColors[i] })
        }
        return out
    }
    // Tooltip rows of a column: series with a value above 0.
    function tooltipRows(column: var): var {
        const out = []
        for (let i = 0; i < stacked.seriesCount; ++i) {
            const v = column && column.values ? Number(column.values[stacked.series[i].id]) : NaN
            if (v > 0) out.push({ color: stacked.seriesColors[i], text: stacked.formatted(v) })
        }
        return out
    }

    spacing: 10
    Accessible.role: Accessible.Graphic
    Accessible.name: "Stacked bar chart"
    Accessible.description: Charts.stackedSummary(stacked.columns, stacked.series, stacked.valueFormat)

    Row {
        width: stacked.width
        spacing: 8

        Item {
            id: axis
            visible: stacked.yAxisLabels
            width: 36
            height: stacked.barAreaHeight
            Accessible.ignored: true
            Repeater {
                model: Charts.axisValues(stacked.scaleMax)
                Text {
                    required property var modelData
                    required property int index
                    objectName: "stackedBars.axis." + index
                    width: 36
                    y: index * (axis.height - height) / 4
                    horizontalAlignment: Text.AlignRight
                    text: stacked.formatted(Number(modelData))
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: stacked.style.secondaryLabel
                }
            }
        }

        Column {
            id: plot
            readonly property real cellWidth: stacked.columnCount > 0
                ? Math.max(0, (width - stacked.gap * (stacked.columnCount - 1)) / stacked.columnCount) : 0
            width: Math.max(0, stacked.width - (stacked.yAxisLabels ? 44 : 0))
            spacing: 4

            Item {
                id: barArea
                width: plot.width
                height: stacked.barAreaHeight

                Repeater {
                    model: stacked.columns
                    Item {
                        id: cell
                        required property var modelData
                        required property int index
                        readonly property string columnId: String(modelData.id)
                        objectName: "stackedBars.column." + columnId
                        x: index * (plot.cellWidth + stacked.gap)
                        width: plot.cellWidth
                        height: stacked.barAreaHeight
                        clip: true
                        opacity: stacked.hovered === undefined || stacked.hovered === columnId ? 1 : 0.45
                        Behavior on opacity {
                            NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                        }
                        HoverHandler {
                            onHoveredChanged: {
                                if (hovered)
                                    stacked.hovered = cell.columnId
                                else if (stacked.hovered === cell.columnId)
                                    stacked.hovered = undefined
                            }
                        }
                        Repeater {
                            model: stacked.segments(cell.modelData)
                            Rectangle {
                                required property var modelData
                                y: modelData.y
                                width: cell.width
                                height: modelData.height
                                radius: 1.5
                                color: modelData.color
                            }
                        }
                    }
                }

                GlassIsland {
                    id: tooltip
                    objectName: "stackedBars.tooltip"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: opacity > 0
                    opacity: stacked.hoveredColumn !== undefined ? 1 : 0
                    shape: "capsule"
                    interactive: false
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 5
                    bottomPadding: 5
                    Behavior on opacity {
                        NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                    }

                    Row {
                        id: tip
                        spacing: 8
                        Text {
                            objectName: "stackedBars.tooltip.title"
                            anchors.verticalCenter: parent.verticalCenter
                            text: stacked.hoveredColumn !== undefined ? String(stacked.hoveredColumn.label) : ""
                            textFormat: Text.PlainText
                            font.pixelSize: TextStyles.caption
                            font.weight: Font.DemiBold
                            color: stacked.style.label
                        }
                        Text {
                            objectName: "stackedBars.tooltip.total"
                            anchors.verticalCenter: parent.verticalCenter
                            text: stacked.hoveredColumn !== undefined
                                  ? stacked.formatted(Charts.columnTotal(stacked.hoveredColumn)) : ""
                            textFormat: Text.PlainText
                            font.pixelSize: TextStyles.caption
                            color: stacked.style.secondaryLabel
                        }
                        Repeater {
                            model: stacked.tooltipRows(stacked.hoveredColumn)
                            Row {
                                id: tipRow
                                required property var modelData
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 3
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6
                                    height: 6
                                    radius: 3
                                    color: tipRow.modelData.color
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tipRow.modelData.text
                                    textFormat: Text.PlainText
                                    font.pixelSize: 9
                                    color: stacked.style.secondaryLabel
                                }
                            }
                        }
                    }
                }
            }

            Item {
                width: plot.width
                height: 12
                clip: true
                Repeater {
                    model: stacked.columns
                    Text {
                        required property var modelData
                        required property int index
                        x: index * (plot.cellWidth + stacked.gap)
                        width: plot.cellWidth
                        height: 12
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: index % stacked.stride === 0 ? String(modelData.label) : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        color: stacked.style.secondaryLabel
                    }
                }
            }
        }
    }

    Grid {
        id: legend
        readonly property int fit: Math.max(1, Math.floor((stacked.width + 8) / (130 + 8)))
        readonly property real itemWidth: (stacked.width - (fit - 1) * 8) / fit
        visible: stacked.showLegend
        columns: fit
        columnSpacing: 8
        rowSpacing: 4
        Accessible.ignored: true

        Repeater {
            model: stacked.showLegend ? stacked.series : []
            Row {
                id: legendItem
                required property var modelData
                required property int index
                width: legend.itemWidth
                spacing: 5
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: stacked.seriesColors[legendItem.index] ?? "transparent"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, legend.itemWidth - 12)
                    text: stacked.seriesLabel(legendItem.modelData)
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.caption2
                    color: stacked.style.secondaryLabel
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
        }
    }
}
