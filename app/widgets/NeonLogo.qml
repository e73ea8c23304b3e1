// The glowing logo mark and product word of the header in the instrument
// look, in the accent colour. One accessibility element named "kelvaro".
import QtQuick
import Orvia.platform
import Orvia.instruments
import Kelvaro.Preferences

Row {
    id: logo

    readonly property bool dark: logo.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: "kelvaro"

    Item {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: mark.width
        implicitHeight: mark.height
        Accessible.ignored: true

        NeonGlow {
            anchors.fill: mark
            source: mark
            color: logo.accent
            intensity: 0.8
        }
        KMark {
            id: mark
            objectName: "neonMark"
            size: 22
        }
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: word.implicitWidth
        implicitHeight: word.implicitHeight
        Accessible.ignored: true

        NeonGlow {
            anchors.fill: word
            source: word
            color: logo.accent
            intensity: 0.45
        }
        Text {
            id: word
            objectName: "neonWord"
            text: "kelvaro"
            font: InstrumentTokens.wideFace(17)
            color: logo.accent
            Accessible.ignored: true
        }
    }
}
