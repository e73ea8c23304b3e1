// The calendar demo with the card of a day with data shown.
import QtQuick
import Orvia

Rectangle {
    color: AppTheme.windowBackground
    CalendarHeatmapDemo {
        id: demo
        x: 20
        y: 20
        hovered: demo.layout.columns.length > 9 ? demo.layout.columns[demo.layout.columns.length - 9].cells[2].date
                                                : undefined
        selected: demo.layout.columns.length > 5 ? demo.layout.columns[demo.layout.columns.length - 5].cells[4].date
                                                 : undefined
    }
}
