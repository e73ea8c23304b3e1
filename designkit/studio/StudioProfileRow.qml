// One saved theme in the studio's list: the current-look mark, the name,
// Apply, Export and Delete (at once, without asking), then a divider.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.studio

ColumnLayout {
    id: row

    // The studio's state; required.
    property ThemeStudioModel studio
    // The themeProfile shown.
    property themeProfile profile
    // Recomputed whenever the look it compares changes.
    readonly property bool isCurrent: row.studio !== null && row.studio.lookRevision >= 0
                                      && AppTheme.isCurrent(row.profile)

    objectName: "studioProfileRow." + row.profile.name
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        spacing: 8
        SymbolImage {
            objectName: "studioProfileMark"
            name: row.isCurrent ? "checkmark.circle.fill" : "circle"
            color: row.isCurrent ? AppTheme.accent : row.ForegroundStyle.tertiary
        }
        Text {
            Layout.fillWidth: true
            text: row.profile.name
            elide: Text.ElideRight
            color: row.ForegroundStyle.primary
            font.pixelSize: TextStyles.callout
        }
        B.Button {
            objectName: "theme.studio.profile.apply." + row.profile.name
            text: qsTr("Apply")
            flat: true
            padding: 3
            font.pixelSize: TextStyles.caption
            background: Item {}
            onClicked: AppTheme.apply(row.profile)
        }
        B.ToolButton {
            id: exportButton
            objectName: "studioProfileExport"
            Accessible.name: qsTr("Export %1").arg(row.profile.name)
            B.ToolTip.visible: exportButton.hovered
            B.ToolTip.text: qsTr("Export this theme as a file")
            padding: 3
            background: Item {}
            contentItem: SymbolImage { name: "square.and.arrow.up"; color: AppTheme.accent }
            onClicked: row.studio.exportTheme(row.profile)
        }
        B.ToolButton {
            objectName: "studioProfileDelete"
            Accessible.name: qsTr("Delete %1").arg(row.profile.name)
            padding: 3
            background: Item {}
            contentItem: SymbolImage { name: "trash"; color: AppTheme.dangerColor }
            onClicked: AppTheme.deleteProfile(row.profile)
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.separator
    }
}
