// The themed panel fill: paints a panel in the user's surface style and
// "Opaque↔Glass" amount. Use as a Control's background or fill a panel with it.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: surface

    // The surface style; default: the shared theme's surface style. Set it to
    // pin one (the same as surfaceStyle(_:cornerRadius:)).
    property int style: AppTheme.surfaceStyle
    // How far the surface leans from opaque (0) to material (1); default: the
    // shared theme's surface opacity. Not clamped.
    property real amount: AppTheme.surfaceOpacity
    // Corner radius in points; default 10.
    property real cornerRadius: 10
    // Dark appearance; default: the environment's colour scheme.
    property bool dark: Environment.colorScheme === "dark"
    // Default: the kit's reduce-transparency switch.
    property bool reduceTransparency: Appearance.reduceTransparency

    // The desktop has no system glass effect, so liquid glass always takes the
    // material path (regular material with a white sheen).
    readonly property bool solid: style === SurfaceStyle.Solid
    readonly property string materialKind: style === SurfaceStyle.Standard ? "thin"
                                         : style === SurfaceStyle.UltraThin ? "ultraThin" : "regular"
    readonly property color baseFill: dark ? Qt.rgba(0.145, 0.15, 0.165, 1) : Qt.rgba(0.937, 0.937, 0.914, 1)

    // Solid: the window background with a hairline in the primary colour.
    Rectangle {
        objectName: "solidFill"
        anchors.fill: parent
        visible: surface.solid
        radius: surface.cornerRadius
        color: AppTheme.role(ColorToken.Background, surface.dark)
        border.width: 0.5
        border.color: surface.dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
        antialiasing: true
    }

    // Material path: the opaque base fill under the material at `amount`.
    Item {
        objectName: "materialPath"
        anchors.fill: parent
        visible: !surface.solid

        Rectangle {
            anchors.fill: parent
            radius: surface.cornerRadius
            color: surface.baseFill
            antialiasing: true
        }
        Item {
            objectName: "materialLayer"
            anchors.fill: parent
            opacity: surface.amount

            ThemeMaterial {
                objectName: "material"
                anchors.fill: parent
                radius: surface.cornerRadius
                kind: surface.materialKind
                dark: surface.dark
            }
            Rectangle {
                objectName: "sheen"
                anchors.fill: parent
                visible: surface.style === SurfaceStyle.LiquidGlass
                radius: surface.cornerRadius
                antialiasing: true
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.2) }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
        }
        Rectangle {
            objectName: "lightBorder"
            anchors.fill: parent
            visible: !surface.dark
            radius: surface.cornerRadius
            color: "transparent"
            border.width: 0.75
            border.color: Qt.rgba(0.89, 0.886, 0.855, 1)
            antialiasing: true
        }
    }
}
