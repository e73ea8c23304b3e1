// Two sample series over the grid: Load in green, Kernel in red.
import QtQuick
import Orvia.instruments

GlowTrace {
    series: [
        { name: "Load", values: [0.4, 0.55, 0.5, 0.72, 0.6, 0.85, 0.7, 0.78, 0.66, 0.74],
          color: InstrumentTokens.named("green", true) },
        { name: "Kernel", values: [0.1, 0.18, 0.12, 0.25, 0.2, 0.3, 0.22, 0.26, 0.2, 0.24],
          color: InstrumentTokens.named("red", true) },
    ]
    rangeFrom: 0
    rangeTo: 1
    gridColumns: 12
    gridRows: 6
    showCaret: true
    capacity: 14
}
