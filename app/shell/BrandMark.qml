// The product's mark and word in the header, or the neon word on the
// instrument surface.
import QtQuick
import Kelvaro

Row {
    id: brand

    property color accent: "#00c7be"
    property bool instrument: false

    spacing: 8

    KMark {
        anchors.verticalCenter: parent.verticalCenter
        size: 22
        visible: !brand.instrument
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "kelvaro"
        color: brand.instrument ? "#38d6f5" : brand.accent
        font.pixelSize: brand.instrument ? 16 : 14
        font.bold: true
        font.family: "monospace"
        font.letterSpacing: -0.3
        style: brand.instrument ? Text.Outline : Text.Normal
        styleColor: Qt.rgba(0.22, 0.84, 0.96, 0.35)
    }
}
