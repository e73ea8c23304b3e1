// The settings form: appearance, scan defaults, performance, built-in
// exclusions, Never Scan rules, protected folders and deletion. Every
// control writes its setting at once, and only when the user uses it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Settings

Item {
    id: view

    readonly property bool instrument: WindowScheme.surface === 2
    readonly property bool dark: Environment.colorScheme === "dark"
    // Something typed is not stored yet (every other control stores at once).
    readonly property bool hasUnsavedEntry: neverScan.hasTypedName

    // Shows the end of the form.
    function scrollToEnd() {
        scroll.ScrollBar.vertical.position = 1 - scroll.ScrollBar.vertical.size;
    }

    // Scrolls the form just enough to show `item` with a little room round
    // it, when the item lies in the form.
    function reveal(item: Item) {
        const flick = scroll.contentItem as Flickable
        let inside = item
        while (inside && inside !== form)
            inside = inside.parent
        if (!inside || !flick)
            return
        const top = item.mapToItem(form, 0, 0).y - 12
        const bottom = top + item.height + 24
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.max(0, Math.min(bottom, flick.contentHeight) - flick.height)
    }

    Environment.instrumentStyle: instrument

    // The form lies on the window colour, or on the instrument panel.
    WindowGlass {
        anchors.fill: parent
        style: view.instrument ? 2 : 1
    }
    InstrumentBackdrop {
        visible: view.instrument
        anchors.fill: parent
    }

    SettingsViewModel {
        id: settings
    }

    // The form follows the keyboard: the control Tab moves to is brought
    // into view.
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() {
            view.reveal(view.Window.activeFocusItem)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            visible: view.instrument
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 12
            Layout.bottomMargin: 4

            Text {
                text: "Settings"
                font: InstrumentTokens.wideFace(24)
                color: "white"
            }
            Item {
                Layout.fillWidth: true
            }
            NeonLogo {
                scale: 0.8
            }
        }

        ScrollView {
            id: scroll
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                id: form
                width: scroll.availableWidth
                spacing: 18

                Item {
                    Layout.preferredHeight: 2
                }

                SettingsSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    header: "Appearance"
                    footer: "Instrument is a dark panel with LED meters and readouts. Glass shows the desktop through the window, and Solid uses the system window colour."

                    SettingsPicker {
                        Layout.fillWidth: true
                        label: "Theme"
                        model: settings.colorSchemeLabels
                        index: settings.colorSchemeIndex
                        onChosen: (row) => settings.chooseColorScheme(row)
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: "Accent"
                            font.pixelSize: 13
                            color: view.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
                        }
                        Row {
                            spacing: 8

                            Repeater {
                                model: ThemeStore.themes()
                                delegate: SettingsSwatch {
                                    required property var modelData
                                    name: modelData.name
                                    fill: settings.accentColor(modelData.raw, view.dark)
                                    wheel: modelData.raw === "system"
                                    current: ThemeStore.name === modelData.name
                                    onClicked: ThemeStore.accent = modelData.value
                                }
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: "Window"
                            font.pixelSize: 13
                            color: view.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
                        }
                        SegmentedControl {
                            title: "Window"
                            options: settings.surfaceOptions
                            current: settings.surfaceIndex
                            onActivated: (value) => settings.chooseSurface(value)
                        }
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    header: "Defaults"

                    SettingsPicker {
                        Layout.fillWidth: true
                        label: "Minimum file size"
                        model: settings.minimumSizeLabels
                        index: settings.minimumSizeIndex
                        onChosen: (row) => settings.chooseMinimumSize(row)
                    }
                    SettingsToggle {
                        Layout.fillWidth: true
                        label: "Include hidden files"
                        checked: settings.defaultIncludeHidden
                        onToggled: (on) => settings.defaultIncludeHidden = on
                    }
                    SettingsToggle {
                        Layout.fillWidth: true
                        label: "Follow symbolic links"
                        checked: settings.defaultFollowSymlinks
                        onToggled: (on) => settings.defaultFollowSymlinks = on
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    header: "Performance"

                    SettingsPicker {
                        Layout.fillWidth: true
                        label: "Threads"
                        model: settings.threadLabels
                        index: settings.threadIndex
                        onChosen: (row) => settings.chooseThreads(row)
                    }
                    SettingsToggle {
                        Layout.fillWidth: true
                        label: "Use SHA-256 instead of BLAKE3 (slower)"
                        checked: settings.useSHA256
                        onToggled: (on) => settings.useSHA256 = on
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    header: "Built-in Exclusions"
                    footer: "A duplicate scan compares file contents and does not interpret them. Skipping key stores stops security tools from flagging the scan."

                    SettingsToggle {
                        Layout.fillWidth: true
                        label: "Ignore dependency and build folders"
                        detail: "Ignores node_modules, __pycache__, .zig-cache, Rust target/, other caches and the folder-view files other systems leave behind, which can be regenerated. .git is never ignored."
                        checked: settings.ignoreBuildOutput
                        onToggled: (on) => settings.ignoreBuildOutput = on
                    }
                    SettingsToggle {
                        Layout.fillWidth: true
                        label: "Skip credentials and keys"
                        detail: settings.credentialNamesText
                        detailMonospaced: true
                        checked: settings.skipCredentials
                        onToggled: (on) => settings.skipCredentials = on
                    }
                }

                NeverScanEditor {
                    id: neverScan
                    objectName: "neverScanEditor"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                }

                ProtectedFoldersEditor {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                }

                SettingsSection {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    header: "Deletion"
                    footer: "Applies to the review of duplicate files. When off, the review starts with Delete permanently instead selected."

                    SettingsToggle {
                        Layout.fillWidth: true
                        label: "Move to Trash by default"
                        checked: settings.deleteToTrash
                        onToggled: (on) => settings.deleteToTrash = on
                    }
                }

                Item {
                    Layout.preferredHeight: 12
                }
            }
        }
    }
}
