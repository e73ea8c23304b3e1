// Catalogue preview: three weekdays by four hours, one cell without data.
import QtQuick
import Orvia.charts

ThemedHeatmap {
    rows: ["Mon", "Tue", "Wed"]
    columns: ["09", "12", "15", "18"]
    cells: [[1, 4, 2, 0], [3, null, 5, 2], [0, 2, 6, 4]]
    rowLabelWidth: 50
}
