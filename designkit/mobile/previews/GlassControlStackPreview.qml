import QtQuick
import Orvia.mobile

GlassControlStack {
    width: 48
    items: [{ systemImage: "car.fill" }, { systemImage: "location.fill" }]
}
