// The studio's status editor: the five role colours, each resettable to its
// standard colour.
import QtQuick
import QtQuick.Layouts
import Orvia.theme
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio

    spacing: 10

    StudioColorRow {
        Layout.fillWidth: true
        label: "Success"
        hex: AppTheme.successHex
        fallback: "#34C759"
        onPicked: hex => AppTheme.successHex = hex
    }
    StudioColorRow {
        Layout.fillWidth: true
        label: "Warning"
        hex: AppTheme.warningHex
        fallback: "#FF9500"
        onPicked: hex => AppTheme.warningHex = hex
    }
    StudioColorRow {
        Layout.fillWidth: true
        label: "Danger"
        hex: AppTheme.dangerHex
        fallback: "#FF3B30"
        onPicked: hex => AppTheme.dangerHex = hex
    }
    StudioColorRow {
        Layout.fillWidth: true
        label: "Running"
        hex: AppTheme.runningHex
        fallback: "#007AFF"
        onPicked: hex => AppTheme.runningHex = hex
    }
    StudioColorRow {
        Layout.fillWidth: true
        label: "Idle"
        hex: AppTheme.idleHex
        fallback: panel.ForegroundStyle.secondary
        onPicked: hex => AppTheme.idleHex = hex
    }
}
