// Every kit button and glass control, once over the checker and once over
// the aurora.
import QtQuick
import QtQuick.Layouts
import Orvia

GlassStage {
    id: root
    width: 1200
    height: 900

    component Gallery: ColumnLayout {
        spacing: 14
        Flow {
            Layout.preferredWidth: 520
            spacing: 8
            Repeater {
                model: ["filled", "tinted", "bordered", "glass", "glassProminent", "plain"]
                OrviaButton {
                    required property string modelData
                    text: modelData
                    kind: modelData
                }
            }
        }
        Flow {
            Layout.preferredWidth: 520
            spacing: 8
            Repeater {
                model: ["neutral", "primary", "confirm", "destructive", "warning"]
                OrviaButton {
                    required property string modelData
                    text: modelData
                    role: modelData
                    size: "small"
                }
            }
            OrviaButton { text: "Disabled"; enabled: false }
            OrviaThemedButton { text: "Continue"; role: "confirm" }
        }
        RowLayout {
            spacing: 14
            ClearGlassButton { text: "Finish scan" }
            ClearGlassButton { text: "Delete"; tint: "#FF3B30" }
            ClearGlassButton { text: "Go"; tint: "#5856D6"; glow: 1.5 }
        }
        RowLayout {
            spacing: 12
            GlassTextField { Layout.preferredWidth: 200; placeholderText: "Role" }
            GlassActionButton { text: "Run" }
            GlassActionButton { text: "Cancel"; prominent: false }
            ScrollToBottomButton {}
        }
        RowLayout {
            spacing: 12
            ControlSlab {
                padding: 12
                ColumnLayout {
                    spacing: 8
                    GlassTogglePill { label: "Focus"; icon.name: "moon.fill"; isOn: true }
                    GlassStatusRow { icon.name: "wifi"; color: "#0A84FF"; title: "Wi-Fi"; subtitle: "Home 5G"; isOn: true; fixedWidth: 190 }
                    RowLayout {
                        spacing: 18
                        GlassCircleTile { icon.name: "alarm.fill"; label: "Alarm" }
                        GlassCircleTile { icon.name: "stopwatch.fill"; label: "Stopwatch" }
                    }
                }
            }
            GlassSlab {
                padding: 8
                cornerRadius: 18
                ColumnLayout {
                    spacing: 2
                    GlassNavRow { Layout.preferredWidth: 200; icon.name: "house.fill"; iconColor: "#0A84FF"; title: "Home"; selected: true }
                    GlassNavRow { Layout.preferredWidth: 200; icon.name: "bubble.left.fill"; iconColor: "#AF52DE"; title: "Chats" }
                }
            }
        }
        GlassSliderIsland { fixedWidth: 320; title: "Display"; minIcon: "sun.min"; maxIcon: "sun.max.fill"; value: 0.7 }
        RowLayout {
            spacing: 12
            GlassActionTile {
                Layout.preferredWidth: 250
                kind: "compact"; icon: "folder.badge.plus"; title: "Create a job"; subtitle: "Organise scans by client/site"
            }
            GlassActionTile {
                Layout.preferredWidth: 270
                kind: "hero"; icon: "camera.viewfinder"; title: "Start a scan"; subtitle: "LiDAR-scan a room"
            }
        }
        GlassActionTile {
            Layout.preferredWidth: 520
            kind: "wide"; icon: "doc.text"; title: "Make a quote"; subtitle: "From scratch or from a job"
        }
    }

    Gallery { x: 40; y: 30 }
    Gallery { x: 640; y: 30 }
}
