// The faint divider between shell rows: the separator line at 0.4.
import QtQuick
import Orvia.theme
import Orvia.glass

Rectangle {
    implicitWidth: 100
    implicitHeight: 1
    opacity: 0.4
    color: Glass.opacity(ForegroundStyle.primary, 0.25)
}
