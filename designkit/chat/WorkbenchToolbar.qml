// The workbench's build-status toolbar: navigation glyphs, the project chip,
// the warnings chip (one or more warnings), the line counters and the
// trailing sidebar glyph, on an untinted glass capsule.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.chat

GlassIsland {
    id: toolbar

    property workbenchStatus status

    readonly property bool dark: toolbar.Environment.colorScheme === "dark"

    shape: "capsule"
    interactive: false
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    implicitHeight: row.implicitHeight + 16

    Item {
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                SymbolImage { name: "chevron.left"; size: TextStyles.callout; color: toolbar.ForegroundStyle.primary }
                SymbolImage { name: "chevron.right"; size: TextStyles.callout; color: toolbar.ForegroundStyle.tertiary }
            }
            Rectangle {
                objectName: "projectChip"
                anchors.verticalCenter: parent.verticalCenter
                width: projectRow.implicitWidth + 20
                height: projectRow.implicitHeight + 8
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.1)
                Row {
                    id: projectRow
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 5
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.lighter(Containers.systemColor("blue", toolbar.dark), 1.25) }
                            GradientStop { position: 1; color: Containers.systemColor("blue", toolbar.dark) }
                        }
                        SymbolImage {
                            anchors.centerIn: parent
                            name: "hammer.fill"
                            size: TextStyles.caption
                            color: "white"
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: toolbar.status.project
                            textFormat: Text.PlainText
                            font.pixelSize: TextStyles.caption
                            font.weight: Font.DemiBold
                            color: toolbar.ForegroundStyle.primary
                        }
                        Text {
                            text: toolbar.status.statusLine
                            textFormat: Text.PlainText
                            font.pixelSize: TextStyles.caption2
                            color: toolbar.ForegroundStyle.secondary
                        }
                    }
                }
            }
            Rectangle {
                objectName: "warningsChip"
                visible: toolbar.status.showsWarnings
                anchors.verticalCenter: parent.verticalCenter
                width: warningsRow.implicitWidth + 20
                height: warningsRow.implicitHeight + 10
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.1)
                Row {
                    id: warningsRow
                    anchors.centerIn: parent
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "exclamationmark.triangle.fill"
                        size: TextStyles.callout
                        color: "#FFD60A"
                    }
                    Text {
                        objectName: "warnings"
                        anchors.verticalCenter: parent.verticalCenter
                        text: toolbar.status.warningsText
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.callout
                        font.weight: Font.Medium
                        color: toolbar.ForegroundStyle.primary
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            WorkbenchCounters {
                anchors.verticalCenter: parent.verticalCenter
                objectName: "counters"
                added: toolbar.status.addedText
                removed: toolbar.status.removedText
                chip: true
            }
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "sidebar.trailing"
                size: TextStyles.body
                color: toolbar.ForegroundStyle.secondary
            }
        }
    }
}
