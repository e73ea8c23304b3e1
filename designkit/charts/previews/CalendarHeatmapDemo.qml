// The calendar on 180 generated days ending today, 560 wide, nothing
// selected at first.
import QtQuick
import Orvia.charts

ThemedCalendarHeatmap {
    id: demo
    days: demo.layout.sampleDays()
    availableWidth: 560
}
