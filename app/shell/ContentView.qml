// The content of a main window: the header with the tabs and commands, the
// screen of the selected tab and the status line, over the window surface.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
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
        // change; only one of the four is active.
        Item {
            id: screen
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The loaders' components reach the window by id: they stay
            // unbound, since Qt 6.4's Loader cannot make bound components.
            // qmllint disable unqualified
            Loader {
                id: compareLoader
                anchors.fill: parent
                // The shown screen has the keyboard.
                focus: active
                active: root.tab === "compare" && root.models.compareViewModel !== null
                onLoaded: screen.fadeIn(compareLoader.item)
                Component.onCompleted: setSource("qrc:/qt/qml/Kelvaro/compare/SplitPaneCompareView.qml",
                                                 { viewModel: root.models.compareViewModel })
            }
            Loader {
                id: duplicatesLoader
                anchors.fill: parent
                focus: active
                active: root.tab === "duplicates" && root.models.duplicatesViewModel !== null
                onLoaded: screen.fadeIn(duplicatesLoader.item)
                sourceComponent: DuplicatesView {
                    viewModel: root.models.duplicatesViewModel
                    // The screen empties its seed once taken; so does the window's store.
                    onSeedTaken: root.models.duplicatesSeed = ""
                }
            }
            // The window's seed reaches the shown screen; the screen's own
            // write of an empty seed leaves this binding in place.
            Binding {
                target: duplicatesLoader.item
                property: "seed"
                value: root.models.duplicatesSeed
                when: duplicatesLoader.item !== null
            }
            Loader {
                id: diskSpaceLoader
                anchors.fill: parent
                focus: active
                active: root.tab === "diskSpace" && root.models.diskSpaceViewModel !== null
                onLoaded: screen.fadeIn(diskSpaceLoader.item)
                sourceComponent: DiskSpaceView {
                    viewModel: root.models.diskSpaceViewModel
                }
            }
            Loader {
                id: resultsLoader
                anchors.fill: parent
                focus: active
                active: root.tab === "results"
                onLoaded: screen.fadeIn(resultsLoader.item)
                sourceComponent: ResultsOverview {
                    window: root.models
                }
            }

            // qmllint enable unqualified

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
