// One section of a customizable stack: a stable id for stored layouts
// (distinct per block), the name shown on its chip and in help texts, and
// its chip's symbol.
//   DashboardBlock { persistID: "stats"; title: "Stats"; icon: "chart.bar.fill" }
import QtQuick

QtObject {
    // Default "".
    property string persistID: ""
    // Default "".
    property string title: ""
    // A symbol name; default "".
    property string icon: ""
}
