import QtQuick
import Orvia

GlassControlStack {
    width: 48
    items: [{ systemImage: "car.fill" }, { systemImage: "location.fill" }]
}
