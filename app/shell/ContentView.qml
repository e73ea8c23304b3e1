// The content of a main window: the header with the tabs and commands, the
// screen of the selected tab and the status line, over the window surface.
import QtQuick
import QtQuick.Layouts
import Orvia
import Kelvaro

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
        // change; only one of the four is active.
        Item {
            id: screen
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: compareLoader
                anchors.fill: parent
                active: root.tab === "compare" && root.models.compareViewModel !== null
                onLoaded: screen.fadeIn(item)
                Component.onCompleted: setSource("qrc:/qt/qml/Kelvaro/compare/SplitPaneCompareView.qml",
                                                 { viewModel: root.models.compareViewModel })
            }
            Loader {
                anchors.fill: parent
                active: root.tab === "duplicates"
                onLoaded: screen.fadeIn(item)
                sourceComponent: Item {}
            }
            Loader {
                anchors.fill: parent
                active: root.tab === "diskSpace"
                onLoaded: screen.fadeIn(item)
                sourceComponent: Item {}
            }
            Loader {
                id: resultsLoader
                anchors.fill: parent
                active: root.tab === "results"
                onLoaded: {
                    (item as ResultsOverview).window = root.models;
                    screen.fadeIn(item);
                }
                sourceComponent: ResultsOverview {}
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
