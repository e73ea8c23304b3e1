// The point-and-edit theme editor: a working miniature of an application
// window whose regions are click targets, beside an editor column with one
// editor per target. `features` says which optional parts the host window
// renders, so the studio never offers a setting the host ignores. Every
// control edits the shared theme at once.
//   ThemeStudio {}                                                // every feature
//   ThemeStudio { features: ThemeStudioModel.WallpaperFeature }   // no assistant panel, no header bar
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

RowLayout {
    id: studio

    // The parts the host renders (ThemeStudioModel.Features); default all (15).
    property int features: ThemeStudioModel.AllFeatures
    readonly property ThemeStudioModel model: studioModel

    objectName: "theme.studio"
    spacing: 0

    ThemeStudioModel {
        id: studioModel
        features: studio.features
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 520
        Layout.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SymbolImage { name: "cursorarrow.click.2"; color: studio.ForegroundStyle.secondary }
            Text {
                text: qsTr("Click any part of the window to change how it looks.")
                color: studio.ForegroundStyle.secondary
                font.pixelSize: TextStyles.caption
            }
            Item { Layout.fillWidth: true }
            OrviaButton {
                objectName: "theme.studio.selectApp"
                text: qsTr("Whole app")
                kind: "plain"
                size: "small"
                onClicked: studioModel.selected = StudioTarget.App
            }
        }
        StudioMiniature {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 460
            studio: studioModel
        }
    }
    Rectangle {
        Layout.fillHeight: true
        implicitWidth: 1
        color: AppTheme.separator
    }
    StudioEditorColumn {
        Layout.preferredWidth: 340
        Layout.maximumWidth: 340
        Layout.minimumWidth: 340
        Layout.fillHeight: true
        studio: studioModel
    }
}
