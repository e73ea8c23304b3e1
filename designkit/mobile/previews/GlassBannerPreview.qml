import QtQuick
import Orvia.mobile

GlassBanner {
    width: 320
    title: "Route updated"
    message: "A faster route is available"
    systemImage: "car.fill"
    actionLabel: "Go"
}
