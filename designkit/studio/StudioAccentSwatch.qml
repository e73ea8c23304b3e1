// One accent preset of the studio's whole-app editor: a round swatch (the
// system accent as a colour wheel), ringed while it is the theme's accent.
import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Basic as B
import Orvia

B.AbstractButton {
    id: swatch

    // The preset (an AppAccentColor).
    property int accent: AppAccentColor.System
    property string title: ""
    property bool dark: false
    readonly property bool isSelected: AppTheme.accentColor === swatch.accent

    objectName: "theme.studio.accent." + swatch.title
    implicitWidth: 32
    implicitHeight: 32
    Accessible.name: swatch.title
    Accessible.selected: swatch.isSelected
    onClicked: AppTheme.accentColor = swatch.accent

    B.ToolTip.visible: swatch.hovered
    B.ToolTip.text: swatch.title

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 22
            height: 22
            radius: 11
            visible: swatch.accent !== AppAccentColor.System
            color: StudioValues.accentColor(swatch.accent, swatch.dark)
        }
        Shape {
            anchors.centerIn: parent
            width: 22
            height: 22
            visible: swatch.accent === AppAccentColor.System
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: "transparent"
                fillGradient: ConicalGradient {
                    centerX: 11
                    centerY: 11
                    GradientStop { position: 0; color: "#FF3B30" }
                    GradientStop { position: 0.2; color: "#FF9500" }
                    GradientStop { position: 0.4; color: "#34C759" }
                    GradientStop { position: 0.6; color: "#007AFF" }
                    GradientStop { position: 0.8; color: "#AF52DE" }
                    GradientStop { position: 1; color: "#FF3B30" }
                }
                startX: 11
                startY: 0
                PathArc { x: 11; y: 22; radiusX: 11; radiusY: 11 }
                PathArc { x: 11; y: 0; radiusX: 11; radiusY: 11 }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            color: "transparent"
            border.width: 2
            border.color: swatch.isSelected ? AppTheme.accent : "transparent"
        }
    }
}
