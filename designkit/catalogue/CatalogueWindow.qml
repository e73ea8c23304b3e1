// The catalogue program's window: a header that chooses the page over the
// component index, the theme studio or the theme settings page. The theme
// pages edit the shared theme live, and the whole window follows it. The
// file leaves the window hidden; the program shows it.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.studio

ApplicationWindow {
    id: window

    // The page shown: "components", "studio" or "settings". Default
    // "components".
    property string page: "components"

    width: 1100
    height: 800
    minimumWidth: 640
    minimumHeight: 480
    title: "Orvia Components"
    color: AppTheme.windowBackground
    // The plain controls of the theme pages (the button kind's combo box,
    // switches, fields) in the scheme's colours, not the light defaults.
    readonly property bool dark: Appearance.colorScheme === "dark"
    palette.window: AppTheme.windowBackground
    palette.windowText: AppTheme.textPrimary
    palette.text: AppTheme.textPrimary
    palette.base: window.dark ? "#2a2a2c" : "#ffffff"
    palette.alternateBase: window.dark ? "#323235" : "#f4f4f6"
    palette.button: window.dark ? "#3a3a3c" : "#fbfbfd"
    palette.buttonText: AppTheme.textPrimary
    palette.placeholderText: window.dark ? "#8e8e93" : "#8a8a8e"
    palette.mid: window.dark ? "#48484a" : "#c7c7cc"
    palette.light: window.dark ? "#505053" : "#ffffff"
    palette.dark: window.dark ? "#101012" : "#a1a1a6"
    palette.highlight: AppTheme.accent
    palette.highlightedText: window.dark ? "#000000" : "#ffffff"

    Item {
        id: content
        anchors.fill: parent
        Environment.colorScheme: Appearance.colorScheme

        Item {
            id: bar
            width: parent.width
            height: 44

            SegmentedControl {
                objectName: "catalogue.page"
                anchors.centerIn: parent
                title: "Page"
                options: [{ value: "components", text: "Components" },
                          { value: "studio", text: "Theme Studio" },
                          { value: "settings", text: "Theme Settings" }]
                current: window.page
                onActivated: value => window.page = value
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(content.ForegroundStyle.primary.r, content.ForegroundStyle.primary.g,
                               content.ForegroundStyle.primary.b, 0.12)
            }
        }

        ComponentIndexView {
            id: index
            objectName: "componentIndex"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: window.page === "components"
        }
        Loader {
            objectName: "catalogue.studio"
            // The theme pages' small print reads at 4.5:1 in light.
            ReadableText.enabled: true
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            active: window.page === "studio"
            sourceComponent: ThemeSettingsView {}
        }
        Loader {
            objectName: "catalogue.settings"
            // The theme pages' small print reads at 4.5:1 in light.
            ReadableText.enabled: true
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            active: window.page === "settings"
            sourceComponent: CatalogueSettingsPage {}
        }
    }
}
