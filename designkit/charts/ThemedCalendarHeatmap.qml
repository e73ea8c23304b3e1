// The contributions calendar: a square per day, weeks as columns, month
// marks above and weekday marks at the left. Hover shows the day's lines,
// a click selects the day ("yyyy-MM-dd"). The host measures the width.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

Column {
    id: calendar

    // { date: "yyyy-MM-dd", value, lines: [texts] } per day, any order.
    // Default none.
    property alias days: calendarLayout.days
    // First day shown; default undefined (the earliest day of the data).
    property alias start: calendarLayout.start
    // Last moment shown; default now.
    property alias end: calendarLayout.end
    // The width the host measured; default 0.
    property alias availableWidth: calendarLayout.availableWidth
    // Intensity colour; default undefined (the theme accent).
    property var color: undefined
    // Key of the selected day, or undefined; a click sets or clears it.
    // Default undefined.
    property var selected: undefined
    // Key of the hovered day, or undefined. Default undefined.
    property var hovered: undefined

    readonly property real cellGap: 2
    readonly property real dayLabelWidth: 18
    readonly property real baseCellSize: 11
    readonly property real cellSize: calendarLayout.cellSize
    readonly property bool dark: calendar.Environment.colorScheme === "dark"
    readonly property color tint: calendar.color !== undefined && calendar.color !== null
                                  ? calendar.color : Charts.accentColor(AppTheme.accentColor, calendar.dark)
    // The computed columns, squares and maximum.
    readonly property alias layout: calendarLayout

    function cellX(w: int): real {
        return calendar.dayLabelWidth + calendar.cellGap + w * (calendar.cellSize + calendar.cellGap)
    }
    function cellY(d: int): real {
        return d * (calendar.cellSize + calendar.cellGap)
    }

    CalendarHeatmapLayout { id: calendarLayout }

    Item {
        width: calendar.cellX(calendarLayout.columns.length)
        height: 14
        Repeater {
            model: calendarLayout.columns
            Text {
                required property var modelData
                required property int index
                x: calendar.cellX(index)
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.monthLabel
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.weight: Font.Medium
                color: calendar.ForegroundStyle.secondary
                Accessible.ignored: text.length === 0
            }
        }
    }

    Item {
        id: grid
        width: calendar.cellX(calendarLayout.columns.length)
        height: 7 * calendar.cellSize + 6 * calendar.cellGap

        Repeater {
            model: ["", "M", "", "W", "", "F", ""]
            Text {
                required property string modelData
                required property int index
                y: calendar.cellY(index)
                width: calendar.dayLabelWidth
                height: calendar.cellSize
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: modelData
                font.pixelSize: 8
                font.weight: Font.Medium
                color: calendar.ForegroundStyle.secondary
                Accessible.ignored: text.length === 0
            }
        }

        Repeater {
            model: calendarLayout.columns
            Item {
                id: week
                required property var modelData
                required property int index
                x: calendar.cellX(index)
                width: calendar.cellSize
                height: grid.height

                Repeater {
                    model: week.modelData.cells
                    Rectangle {
                        id: cell
                        required property var modelData
                        readonly property bool dated: modelData.date.length > 0
                        readonly property bool isSelected: dated && calendar.selected === modelData.date
                        readonly property bool isHovered: dated && calendar.hovered === modelData.date

                        objectName: dated ? "calendarHeatmap.cell." + modelData.date : "calendarHeatmap.cell.empty"
                        y: calendar.cellY(modelData.dayOfWeek)
                        width: calendar.cellSize
                        height: calendar.cellSize
                        radius: 2
                        color: modelData.opacity > 0 ? Glass.opacity(calendar.tint, modelData.opacity)
                                                     : Glass.opacity(calendar.ForegroundStyle.secondary, 0.08)
                        Accessible.role: Accessible.Button
                        Accessible.ignored: !dated
                        Accessible.name: modelData.title
                        Accessible.description: modelData.hasDay ? modelData.lines.join(", ") : "No activity"
                        Accessible.selected: isSelected

                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: "transparent"
                            border.width: cell.isSelected ? 1.5 : 1
                            border.color: cell.isSelected ? AppTheme.accent
                                          : Glass.opacity(calendar.ForegroundStyle.primary, cell.isHovered ? 0.5 : 0)
                            Behavior on border.color {
                                ColorAnimation { duration: 100; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut }
                            }
                        }
                        HoverHandler {
                            onHoveredChanged: calendar.hovered = hovered && cell.dated ? cell.modelData.date : undefined
                        }
                        TapHandler {
                            enabled: cell.dated
                            onTapped: calendar.selected = calendar.selected === cell.modelData.date
                                      ? undefined : cell.modelData.date
                        }
                    }
                }
            }
        }

        CalendarHoverCard {
            id: card
            readonly property var cell: calendar.findCell(calendar.hovered)
            visible: opacity > 0
            opacity: cell !== null ? 1 : 0
            z: 10
            x: cell !== null ? calendar.cellX(cell.w) + 14 : 0
            y: cell !== null ? calendar.cellY(cell.d) + calendar.baseCellSize + 2 : 0
            title: cell !== null ? cell.title : ""
            lines: cell === null ? [] : (cell.hasDay ? cell.lines : ["No activity"])
            dark: calendar.dark
            Behavior on opacity {
                NumberAnimation { duration: 100; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut }
            }
        }
    }

    // The hovered cell with its column and row, or null.
    function findCell(key: var): var {
        if (key === undefined || key === null) return null
        const columns = calendarLayout.columns
        for (let w = 0; w < columns.length; ++w) {
            const cells = columns[w].cells
            for (let i = 0; i < cells.length; ++i) {
                if (cells[i].date === key)
                    return { w: w, d: cells[i].dayOfWeek, title: cells[i].title, hasDay: cells[i].hasDay,
                             lines: cells[i].lines }
            }
        }
        return null
    }
}
