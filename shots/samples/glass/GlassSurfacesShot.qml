// Every glass surface, once over the checker and once over the aurora.
import QtQuick
import QtQuick.Layouts
import Orvia

GlassStage {
    id: root
    width: 1200
    height: 760

    component Gallery: ColumnLayout {
        spacing: 18
        GlassSlab {
            Layout.preferredWidth: 420
            cornerRadius: 26
            padding: 14
            ColumnLayout {
                spacing: 10
                Floater {
                    Layout.fillWidth: true
                    cornerRadius: 18
                    padding: 12
                    Text {
                        text: "Floater — a pane ON the slab"
                        font.pixelSize: TextStyles.callout
                        color: Glass.styleOf(Environment.glassWidgetStyle).label
                    }
                }
                GlassWell {
                    Layout.fillWidth: true
                    cornerRadius: 14
                    padding: 12
                    Text {
                        text: "well — recessed INTO the slab"
                        font.pixelSize: TextStyles.callout
                        font.family: "monospace"
                        color: Qt.rgba(1, 1, 1, 0.85)
                    }
                }
                RowLayout {
                    spacing: 8
                    PillBadge { text: "Running"; color: "#34C759" }
                    PillBadge { text: "Queued"; color: "#FF9500" }
                    StatusDot { isActive: true }
                    StatusDot { isActive: false }
                    SectionHeader { icon: "bolt.fill"; title: "Agents"; color: "#AF52DE" }
                }
            }
        }
        RowLayout {
            spacing: 12
            GlassIsland {
                leftPadding: 16; rightPadding: 16; topPadding: 10; bottomPadding: 10
                RowLayout {
                    spacing: 6
                    SymbolImage { name: "record.circle"; color: "white" }
                    Text { text: "Recording"; color: "white"; font.pixelSize: TextStyles.body }
                }
            }
            GlassIsland {
                shape: "circle"
                implicitWidth: 44; implicitHeight: 44
                SymbolImage { name: "pause.fill"; color: "white" }
            }
            ControlSlab {
                padding: 12
                RowLayout {
                    spacing: 10
                    Repeater {
                        model: ["wifi", "airplane", "moon.fill"]
                        ControlTile {
                            id: tileDelegate
                            required property string modelData
                            shape: "circle"
                            implicitWidth: 48; implicitHeight: 48
                            SymbolImage { name: tileDelegate.modelData; size: TextStyles.title3; color: "white" }
                        }
                    }
                }
            }
        }
        RowLayout {
            spacing: 12
            GlassSlab {
                padding: 12
                cornerRadius: 24
                ReadingSurface {
                    Layout.preferredWidth: 220
                    cornerRadius: 18
                    padding: 14
                    Text {
                        width: 190
                        wrapMode: Text.Wrap
                        text: "Long-form text tolerates far less background motion than controls do."
                        font.pixelSize: TextStyles.callout
                        color: ForegroundStyle.primary
                    }
                }
            }
            GlassCard {
                ColumnLayout {
                    spacing: 4
                    Text { text: "Quote Q-2026-014"; font.pixelSize: TextStyles.headline; color: ForegroundStyle.primary }
                    Text { text: "Sent 3 days ago"; font.pixelSize: TextStyles.caption; color: ForegroundStyle.secondary }
                }
            }
        }
    }

    Gallery { x: 40; y: 40 }
    Gallery { x: 640; y: 40 }
}
