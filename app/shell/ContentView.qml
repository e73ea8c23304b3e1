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

    // The surface behind everything: the glass tint (the desktop shows
    // through it where the window is see-through), the opaque window colour,
    // or the instrument panel.
    SurfaceFill {
        anchors.fill: parent
        surface: WindowScheme.surface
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

        Loader {
            id: screen
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.tab === "duplicates" ? duplicatesScreen
                           : root.tab === "diskSpace" ? diskSpaceScreen
                           : root.tab === "results" ? resultsScreen
                           : compareScreen
            onLoaded: if (!Appearance.reduceMotion) fadeIn.restart()

            NumberAnimation {
                id: fadeIn
                target: screen.item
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

    Component {
        id: compareScreen
        SplitPaneCompareView {
            viewModel: root.models.compareModel as CompareFoldersViewModel
        }
    }
    Component {
        id: duplicatesScreen
        Item {}
    }
    Component {
        id: diskSpaceScreen
        Item {}
    }
    Component {
        id: resultsScreen
        ResultsOverview {
            window: root.models
        }
    }
}
