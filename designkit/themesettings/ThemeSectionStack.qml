// The theme settings in one column: colour scheme, text size, surface
// style, accent, roles, scale, buttons and (optionally) a preview, 28 apart.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: stack

    property bool showPreview: true
    property bool compactPickers: false

    spacing: 28

    ThemeColorSchemeSection { Layout.fillWidth: true }
    ThemeTextSizeSection { Layout.fillWidth: true; compactPickers: stack.compactPickers }
    ThemeSurfaceSection { Layout.fillWidth: true; compactPickers: stack.compactPickers }
    ThemeAccentSection { Layout.fillWidth: true }
    ThemeRolesSection { Layout.fillWidth: true }
    ThemeScaleSection { Layout.fillWidth: true }
    ThemeButtonsSection { Layout.fillWidth: true; compactPickers: stack.compactPickers }
    Loader {
        objectName: "theme.preview"
        Layout.fillWidth: true
        active: stack.showPreview
        visible: active
        sourceComponent: ThemePreviewSection { }
    }
}
