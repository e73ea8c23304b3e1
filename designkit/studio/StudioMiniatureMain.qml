// The miniature's main panel: two cards, three sample buttons that never
// react, four status dots and, without an assistant column, the short chat
// with its message box at its foot; each row its own hotspot.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.studio

StudioHotspot {
    id: main

    target: StudioTarget.Main
    readonly property bool hasAssistant: main.studio !== null && main.studio.hasAssistantPanel

    WorkspacePanel {
        anchors.fill: parent
        panelStyle: AppTheme.center
        radius: 18
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        StudioHotspot {
            objectName: "studioCards"
            Layout.fillWidth: true
            implicitHeight: cards.implicitHeight
            studio: main.studio
            target: StudioTarget.Surfaces
            // A Row, not a layout, holds the cards, each an equal share of
            // the width on whole points as a row layout gives them: Qt 6.4's
            // layouts can lay out a card the Repeater has just deleted.
            Row {
                id: cards
                anchors.fill: parent
                spacing: 8
                Repeater {
                    id: cardRepeater
                    model: [{ symbol: "bolt.fill", value: "342", label: "Active" },
                            { symbol: "checkmark.seal.fill", value: "98%", label: "Healthy" }]
                    Item {
                        id: card
                        required property var modelData
                        required property int index
                        readonly property real step: (cards.width + cards.spacing) / cardRepeater.count
                        width: Math.round((card.index + 1) * card.step) - Math.round(card.index * card.step)
                               - cards.spacing
                        implicitHeight: cardColumn.implicitHeight + 20
                        SurfaceBackground {
                            anchors.fill: parent
                            cornerRadius: 10
                        }
                        ColumnLayout {
                            id: cardColumn
                            x: 10
                            y: 10
                            spacing: 4
                            SymbolImage { name: card.modelData.symbol; color: AppTheme.accent }
                            Text {
                                text: card.modelData.value
                                color: card.ForegroundStyle.primary
                                font.pixelSize: TextStyles.title3
                                font.weight: Font.Bold
                            }
                            Text {
                                text: card.modelData.label
                                color: card.ForegroundStyle.secondary
                                font.pixelSize: TextStyles.caption
                            }
                        }
                    }
                }
            }
        }
        StudioHotspot {
            objectName: "studioButtons"
            Layout.fillWidth: true
            implicitHeight: buttons.implicitHeight
            studio: main.studio
            target: StudioTarget.Buttons
            covers: true
            RowLayout {
                id: buttons
                anchors.fill: parent
                spacing: 8
                OrviaThemedButton { objectName: "studioSampleContinue"; text: "Continue" }
                OrviaButton {
                    objectName: "studioSampleConfirm"
                    text: "Confirm"
                    kind: "filled"
                    role: "confirm"
                    size: "small"
                    tint: StudioValues.accentColor(AppTheme.accentColor, main.Environment.colorScheme === "dark")
                }
                OrviaButton {
                    text: "Delete"
                    kind: "tinted"
                    role: "destructive"
                    size: "small"
                    tint: StudioValues.accentColor(AppTheme.accentColor, main.Environment.colorScheme === "dark")
                }
                Item { Layout.fillWidth: true }
            }
        }
        StudioHotspot {
            objectName: "studioStatus"
            Layout.fillWidth: true
            implicitHeight: dots.implicitHeight + 4
            studio: main.studio
            target: StudioTarget.Status
            RowLayout {
                id: dots
                anchors.fill: parent
                spacing: 12
                // A Row, not the layout, holds the statuses: Qt 6.4's layouts
                // can lay out a status the Repeater has just deleted.
                Row {
                    spacing: 12
                    Repeater {
                        model: [{ label: "Running", color: StudioValues.colorOf(AppTheme.runningHex, "#007AFF") },
                                { label: "Done", color: StudioValues.colorOf(AppTheme.successHex, "#34C759") },
                                { label: "Warning", color: StudioValues.colorOf(AppTheme.warningHex, "#FF9500") },
                                { label: "Failed", color: StudioValues.colorOf(AppTheme.dangerHex, "#FF3B30") }]
                        RowLayout {
                            id: status
                            required property var modelData
                            spacing: 5
                            StatusDot {
                                isActive: true
                                activeColor: status.modelData.color
                                inactiveColor: StudioValues.colorOf(AppTheme.idleHex, status.ForegroundStyle.secondary)
                                size: 8
                            }
                            Text {
                                text: status.modelData.label
                                color: status.ForegroundStyle.secondary
                                font.pixelSize: TextStyles.caption
                            }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
        Item {
            Layout.fillHeight: true
            visible: main.hasAssistant
        }
        StudioMiniatureChat {
            objectName: "studioMainChat"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 10
            visible: !main.hasAssistant
            studio: main.studio
            boxName: "studioMainMessageBox"
        }
    }
}
