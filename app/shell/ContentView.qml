// The content of a main window: the header with the tabs and commands, the
// screen of the selected tab and the status line, over the window surface.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Shell

Item {
    id: root

    // The window's models, made once with the window and kept across tab
    // changes; the shown screen is built from them each time.
    property MainWindowModel models: MainWindowModel {}
    // Default: mint.
    property color accent: "#00c7be"
    readonly property bool instrument: WindowScheme.surface === 2
    readonly property string tab: models.selectedTab

    Environment.instrumentStyle: instrument

    WindowGlass {
        anchors.fill: parent
        style: WindowScheme.surface
    }
    InstrumentBackdrop {
        visible: root.instrument
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ShellHeader {
            Layout.fillWidth: true
            models: root.models
            accent: root.accent
            instrument: root.instrument
        }

        // The shown screen, built afresh from the kept models on each tab
        // change; only the chosen one of the window's screens is active.
        Item {
            id: screen
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: root.models.screens
                // Each view is loaded by its file, given its model at
                // creation: Qt 6.4's Loader cannot make bound components.
                delegate: Loader {
                    id: screenLoader

                    required property string key
                    required property QtObject viewModel
                    required property string view

                    anchors.fill: parent
                    // The shown screen has the keyboard.
                    focus: active
                    active: root.tab === screenLoader.key && screenLoader.viewModel !== null
                    onLoaded: screen.fadeIn(screenLoader.item)
                    // The table names each view by its resource path.
                    Component.onCompleted: screenLoader.setSource(Qt.resolvedUrl(screenLoader.view),
                                                                  { viewModel: screenLoader.viewModel })
                }
            }

            function fadeIn(item: Item) {
                if (Appearance.reduceMotion)
                    return;
                fade.target = item;
                fade.restart();
            }

            NumberAnimation {
                id: fade
                property: "opacity"
                from: 0
                to: 1
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }

        StatusLine {
            Layout.fillWidth: true
            models: root.models
            accent: root.accent
        }
    }
}
