// Catalogue preview: two circle tiles of an icon grid.
import QtQuick
import Orvia.glass

Row {
    spacing: 18
    GlassCircleTile { icon.name: "alarm.fill"; label: "Alarm" }
    GlassCircleTile { icon.name: "stopwatch.fill"; label: "Stopwatch" }
}
