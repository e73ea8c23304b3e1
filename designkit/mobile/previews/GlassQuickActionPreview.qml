import QtQuick
import Orvia.mobile

Row {
    spacing: 20
    GlassQuickAction { title: "Home"; subtitle: "Add"; systemImage: "house.fill" }
    GlassQuickAction { title: "Add"; systemImage: "plus" }
}
