// The product's mark and word in the header, or the glowing logo on the
// instrument surface.
import QtQuick
import Kelvaro.Widgets

Item {
    id: brand

    property color accent: "#00c7be"
    property bool instrument: false

    implicitWidth: brand.instrument ? neon.implicitWidth : plain.implicitWidth
    implicitHeight: brand.instrument ? neon.implicitHeight : plain.implicitHeight

    Row {
        id: plain
        visible: !brand.instrument
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        KMark {
            anchors.verticalCenter: parent.verticalCenter
            size: 22
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "kelvaro"
            color: brand.accent
            font.pixelSize: 14
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: -0.3
        }
    }
    NeonLogo {
        id: neon
        visible: brand.instrument
        anchors.verticalCenter: parent.verticalCenter
    }
}
