// Every shared widget of the application in its states, in the ordinary
// look (left) and the instrument look (right).
import QtQuick
import Orvia
import Kelvaro.Widgets
Item {
    id: root
    width: 1400
    height: 1260

    readonly property bool dark: Environment.colorScheme === "dark"

    Rectangle {
        anchors.fill: parent
        color: WindowSurface.fill(WindowSurfaceStyle.solid, root.dark)
    }

    // A still picture: the widgets are built once motion is off, so no
    // text is caught in its fade.
    Component.onCompleted: {
        Appearance.reduceMotion = true;
        sheet.active = true;
    }

    Loader {
        id: sheet
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            Row {
                Item {
                    width: parent.width / 2
                    height: parent.height
                    WidgetColumn {
                        anchors.fill: parent
                        anchors.margins: 24
                        title: "Ordinary look"
                    }
                }
                Item {
                    width: parent.width / 2
                    height: parent.height
                    Environment.colorScheme: "dark"
                    Environment.instrumentStyle: true
                    InstrumentBackdrop {
                        anchors.fill: parent
                    }
                    WidgetColumn {
                        anchors.fill: parent
                        anchors.margins: 24
                        title: "Instrument look"
                    }
                }
            }
        }
    }
}
