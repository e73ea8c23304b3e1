// Catalogue preview: an active and an inactive dot in the theme's roles, then
// a larger orange one.
import QtQuick
import Orvia.glass

Row {
    spacing: 14
    StatusDot { anchors.verticalCenter: parent.verticalCenter; isActive: true }
    StatusDot { anchors.verticalCenter: parent.verticalCenter; isActive: false }
    StatusDot { anchors.verticalCenter: parent.verticalCenter; isActive: true; activeColor: "#FF9500"; size: 12 }
}
