// The "top N" list chart: one row per item, a label, a bar proportional to
// the value and the value as text. Hovering a row isolates it.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

Column {
    id: list

    // The rows, in list order: { id, label, value, color } maps
    // (`Charts.item(label, value)`). Default none.
    property var items: []
    // The value that fills the whole track; default undefined (the largest
    // value).
    property var maxValue: undefined
    // Width of the label column; default 120.
    property real labelWidth: 120
    // Colour of every bar without its own; default undefined (automatic).
    property var barColor: undefined
    // Offsets the cycling palette's hues; default 0.
    property int cycleSeed: 0
    // Text of a value: a function of one number; default null
    // (`Charts.format`).
    property var valueFormat: null
    // Id of the hovered row, or undefined. Default undefined.
    property var hovered: undefined

    readonly property glassWidgetStyle style: Glass.resolve(list.Environment.glassWidgetStyle,
                                                            list.ForegroundStyle.primary,
                                                            list.ForegroundStyle.secondary)
    readonly property bool dark: list.Environment.colorScheme === "dark"
    readonly property var environmentValues: list.Environment.values
    readonly property var phase: list.environmentValues.chartColorCyclePhase
    readonly property color accent: Charts.accentColor(AppTheme.accentColor, list.dark)
    readonly property real scaleMax: Charts.scaleMaximum(Charts.valuesOf(list.items), list.maxValue)
    readonly property bool isEmpty: !list.items || list.items.length === 0

    function formatted(value: real): string {
        const format = list.valueFormat
        return format ? String(format(value)) : Charts.format(value)
    }

    spacing: 6

    Text {
        x: (list.width - width) / 2
        visible: list.isEmpty
        text: "No data"
        font.pixelSize: TextStyles.caption
        color: list.style.secondaryLabel
    }

    Repeater {
        model: list.items

        Item {
            id: row

            required property var modelData
            required property int index
            readonly property string rowId: String(modelData.id ?? modelData.label)
            readonly property bool isHovered: list.hovered !== undefined && list.hovered === rowId
            readonly property string valueText: list.formatted(Number(modelData.value))

            objectName: "barList.row." + rowId
            width: list.width
            height: Math.max(12, label.implicitHeight, valueLabel.implicitHeight)
            opacity: list.hovered !== undefined && list.hovered !== rowId ? list.style.dimmedOpacity : 1
            Accessible.role: Accessible.StaticText
            Accessible.name: String(modelData.label) + ", " + valueText

            Behavior on opacity {
                NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
            }

            HoverHandler {
                onHoveredChanged: {
                    if (hovered)
                        list.hovered = row.rowId
                    else if (list.hovered === row.rowId)
                        list.hovered = undefined
                }
            }

            Text {
                id: label
                width: list.labelWidth
                anchors.verticalCenter: parent.verticalCenter
                text: String(row.modelData.label)
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption
                color: list.style.label
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }

            Item {
                id: bar
                objectName: "barList.bar." + row.rowId
                readonly property real fillWidth: Charts.barFillWidth(width, Number(row.modelData.value), list.scaleMax)
                x: list.labelWidth + 8
                width: Math.max(0, row.width - list.labelWidth - valueLabel.width - 16)
                height: 12
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    width: bar.width
                    height: 12
                    radius: 6
                    color: list.style.track
                }
                Rectangle {
                    objectName: "barList.fill." + row.rowId
                    width: bar.fillWidth
                    height: 12
                    radius: 6
                    color: Charts.color(row.modelData.color, list.barColor, list.phase, list.cycleSeed,
                                        row.index, list.items.length, list.accent)
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: "white"
                        opacity: row.isHovered ? 0.18 : 0
                        Behavior on opacity {
                            NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                        }
                    }
                }
            }

            Text {
                id: valueLabel
                objectName: "barList.value." + row.rowId
                width: Math.max(38, implicitWidth)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: row.valueText
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption2
                font.weight: row.isHovered ? Font.DemiBold : Font.Normal
                color: row.isHovered ? list.style.label : list.style.secondaryLabel
                maximumLineCount: 1
                Accessible.ignored: true
                Behavior on color {
                    ColorAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                }
            }
        }
    }
}
