// A main window of the shots: the surface, tab and fixture are set before
// the content is built; the scheme follows the shot's. The fixture
// "program" shows the program's own screen models (nothing saved).
import QtQuick
import Orvia
import Kelvaro.Widgets
import Kelvaro.Shell
import KelvaroSamples

SchemeWindow {
    id: sample

    property int shotSurface: 0
    property string tab: "compare"
    property string fixture: "empty"

    scheme: WindowScheme.scheme

    Component.onCompleted: {
        // A still picture: no fade between tabs.
        Appearance.reduceMotion = true;
        UserDefaults.setValue("surface", shotSurface);
        UserDefaults.setValue("colorScheme", Appearance.preferredScheme === "dark" ? 2 : 1);
        UserDefaults.setValue("selectedTab", tab);
        content.active = true;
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
