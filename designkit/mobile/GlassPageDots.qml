pragma ComponentBehavior: Bound
// Page-indicator dots on a small glass pill: one 7-point dot per page (at
// least one), the current page's solid, the others faint.
//   GlassPageDots { current: 1; total: 4 }   // read as "Page 2 of 4"
import QtQuick
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: dots

    // Index of the current page from 0; outside the pages every dot is faint.
    property int current: 0
    property int total: 1

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.Indicator
    Accessible.name: MobileGlass.pageLabel(current, total)

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
    }
    Row {
        id: row
        x: 12
        y: 8
        spacing: 7
        Repeater {
            model: MobileGlass.pageDotCount(dots.total)
            delegate: Rectangle {
                required property int index
                objectName: "dot" + index
                width: 7
                height: 7
                radius: 3.5
                antialiasing: true
                color: index === dots.current ? dots.ForegroundStyle.primary
                                              : Glass.opacity(dots.ForegroundStyle.primary, 0.3)
                Accessible.ignored: true
            }
        }
    }
}
