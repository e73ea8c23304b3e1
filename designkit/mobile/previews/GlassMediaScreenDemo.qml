// A whole media screen in the light scheme: chrome over a full-bleed photo, a
// back chip and a share button at the top, page dots and a bloom menu at the
// bottom.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.mobile

Item {
    id: screen

    // Nothing here changes it.
    property int page: 1

    implicitWidth: 250
    implicitHeight: 500
    Environment.colorScheme: "light"
    Environment.overrides: ({ materialBackdrop: backdrop })

    Item {
        id: stage
        anchors.fill: parent
        CatalogStorefrontMock {
            anchors.fill: parent
        }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: stage
    }

    RowLayout {
        x: 12
        y: 12
        width: parent.width - 24
        GlassBackChip {
            title: "Library"
        }
        Item { Layout.fillWidth: true }
        GlassCircleButton {
            systemImage: "square.and.arrow.up"
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 14
        GlassPageDots {
            objectName: "dots"
            anchors.horizontalCenter: parent.horizontalCenter
            current: screen.page
            total: 4
        }
        GlassBloomMenu {
            objectName: "menu"
            anchors.horizontalCenter: parent.horizontalCenter
            barItems: [{ systemImage: "plus" }, { systemImage: "star" }, { systemImage: "hand.thumbsup" }]
            actions: [{ title: "Add Stop", systemImage: "plus" }, { title: "Save to Guides", systemImage: "star" },
                      { title: "Rate", systemImage: "hand.thumbsup" },
                      { title: "Share", systemImage: "square.and.arrow.up" }]
        }
    }
}
