// The studio's editor column: the target chooser, a hairline, then the
// selected target's heading, summary and editor, scrolled on their own.
// A new selection fades the editor in.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.studio

ColumnLayout {
    id: column

    // The studio's state; required.
    property ThemeStudioModel studio
    readonly property var info: column.studio ? column.studio.selectedInfo : ({})

    spacing: 0

    StudioTargetChooser {
        objectName: "studioChooser"
        Layout.fillWidth: true
        Layout.margins: 12
        // The column is 340 wide; a constant, so the rows are known before any layout pass.
        availableWidth: 340 - 24
        studio: column.studio
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.separator
    }
    B.ScrollView {
        id: scroll
        objectName: "studioEditorScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth
        B.ScrollBar.vertical.policy: B.ScrollBar.AsNeeded

        ColumnLayout {
            id: stack
            width: scroll.availableWidth
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                spacing: 8
                SymbolImage { name: column.info.symbol ?? ""; color: AppTheme.accent }
                Text {
                    objectName: "studioHeading"
                    Layout.fillWidth: true
                    text: column.info.panelTitle ?? ""
                    color: column.ForegroundStyle.primary
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.Bold
                }
            }
            Text {
                objectName: "studioSummary"
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                text: column.info.summary ?? ""
                wrapMode: Text.WordWrap
                color: column.ForegroundStyle.secondary
                font.pixelSize: TextStyles.caption
            }
            StudioEditorPanel {
                id: editor
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.bottomMargin: 14
                studio: column.studio
            }
        }
    }
    Connections {
        target: column.studio
        function onSelectedChanged() { fade.restart() }
    }
    NumberAnimation {
        id: fade
        target: stack
        property: "opacity"
        from: 0.4
        to: 1
        duration: 120
        easing.type: Easing.InOutQuad
    }
}
