// The Settings window of the shots, at the top, or at the end with `atEnd`.
import QtQuick
import Orvia
import Kelvaro.Widgets
import Kelvaro.Settings
import Kelvaro.Shell
SchemeWindow {
    id: sample

    property int shotSurface: 0
    property bool atEnd: false

    scheme: WindowScheme.scheme

    Component.onCompleted: {
        UserDefaults.setValue("surface", shotSurface);
        UserDefaults.setValue("colorScheme", Appearance.preferredScheme === "dark" ? 2 : 1);
        if (atEnd) {
            UserDefaults.setValue("customExcludes", ["Taxes", "node_modules",
                                                     "/Volumes/Archive/Old Projects/2019/Client Work/Final Deliverables",
                                                     "/home/ann/secrets.txt"]);
            UserDefaults.setValue("protectedFolders", ["/Volumes/Masters", "/home/ann/Pictures/Family Archive"]);
        }
        content.active = true;
    }

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: SettingsView {}
    }
    // Once the form is laid out.
    Timer {
        interval: 150
        running: sample.atEnd && content.status === Loader.Ready
        onTriggered: (content.item as SettingsView).scrollToEnd()
    }
}
