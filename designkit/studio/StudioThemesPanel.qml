// The studio's saved themes: one row per profile (the current look marked)
// with Apply, Export and Delete; the current look saved under a typed name;
// a theme file imported. Files go through the studio model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio

    spacing: 14

    Item {
        objectName: "studioProfileList"
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        SurfaceBackground {
            anchors.fill: parent
            cornerRadius: 10
        }
        // A Column, not a layout, holds the rows: Qt 6.4's layouts can lay
        // out a row the Repeater has just deleted when the profiles change.
        Column {
            id: rows
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            Repeater {
                model: AppTheme.profiles
                StudioProfileRow {
                    required property var modelData
                    width: rows.width
                    studio: panel.studio
                    profile: modelData
                }
            }
        }
    }
    Text {
        objectName: "studioExportError"
        Layout.fillWidth: true
        visible: panel.studio !== null && panel.studio.exportError !== ""
        text: panel.studio ? panel.studio.exportError : ""
        wrapMode: Text.WordWrap
        color: AppTheme.dangerColor
        font.pixelSize: TextStyles.caption
    }
    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Save the current look")
        RowLayout {
            Layout.fillWidth: true
            B.TextField {
                id: nameField
                objectName: "theme.studio.profile.name"
                Layout.fillWidth: true
                placeholderText: qsTr("Theme name")
                text: panel.studio ? panel.studio.newThemeName : ""
                font.pixelSize: TextStyles.callout
                onTextEdited: panel.studio.newThemeName = nameField.text
            }
            OrviaButton {
                objectName: "theme.studio.profile.save"
                text: qsTr("Save")
                kind: "bordered"
                size: "small"
                enabled: panel.studio !== null && panel.studio.canSave
                onClicked: panel.studio.saveTheme()
            }
        }
    }
    OrviaButton {
        objectName: "theme.studio.profile.import"
        text: qsTr("Import a theme file…")
        kind: "plain"
        size: "small"
        onClicked: panel.studio.importTheme()
    }
}
