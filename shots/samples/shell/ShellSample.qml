// A main window of the shots: the surface, tab and fixture are set before
// the content is built; the scheme follows the shot's. The fixture
// "program" shows the program's own screen models (nothing saved).
import QtQuick
import Orvia
import Kelvaro.Widgets
import Kelvaro.Shell
import KelvaroSamples
import "../diskspace/mappaint.js" as MapPaint

SchemeWindow {
    id: sample

    property int shotSurface: 0
    property string tab: "compare"
    property string fixture: "empty"
    // The program's disk-space screen reopens the last results: the shot
    // waits until its map holds the first level.
    readonly property bool showsSpaceMap: fixture === "program" && tab === "diskSpace"
    property QtObject mapCanvas: null
    readonly property bool shotReady: !showsSpaceMap || (mapCanvas !== null && !mapCanvas.empty)

    scheme: WindowScheme.scheme

    Component.onCompleted: {
        // A still picture: no fade between tabs.
        Appearance.reduceMotion = true;
        UserDefaults.setValue("surface", shotSurface);
        UserDefaults.setValue("colorScheme", Appearance.preferredScheme === "dark" ? 2 : 1);
        UserDefaults.setValue("selectedTab", tab);
        content.active = true;
    }

    // The screen is built by the content view's own loader: looked for
    // until it is there.
    Timer {
        interval: 20
        repeat: true
        running: sample.showsSpaceMap && sample.mapCanvas === null && content.status === Loader.Ready
        onTriggered: sample.mapCanvas = MapPaint.paintAtOnce(content)
    }

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: sample.fixture === "program" ? programContent : sampleContent
    }
    Component {
        id: sampleContent
        ContentView {
            accent: sample.accent
            models: SampleWindowModel {
                fixture: sample.fixture
            }
        }
    }
    Component {
        id: programContent
        ContentView {
            accent: sample.accent
        }
    }
}
