import QtQuick
import Orvia.mobile

Item {
    implicitWidth: 300
    implicitHeight: 272

    GlassBloomMenu {
        objectName: "menu"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        barItems: [{ systemImage: "plus" }, { systemImage: "star" }, { systemImage: "hand.thumbsup" }]
        actions: [{ title: "Add Stop", systemImage: "plus" }, { title: "Save to Guides", systemImage: "star" },
                  { title: "Share", systemImage: "square.and.arrow.up" }]
        closeTitle: "Close"
    }
}
