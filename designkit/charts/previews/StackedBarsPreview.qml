// Catalogue preview: three months of income and spend, 360 wide.
import QtQuick
import Orvia.charts

ThemedStackedBars {
    width: 360
    columns: [
        Charts.stackedColumn("may", "May", { "in": 3400, "out": 1200 }),
        Charts.stackedColumn("jun", "Jun", { "in": 5800, "out": 2100 }),
        Charts.stackedColumn("jul", "Jul", { "in": 8200, "out": 2600 })
    ]
    series: [Charts.stackedSeries("in", "Income"), Charts.stackedSeries("out", "Spend")]
    barAreaHeight: 130
}
