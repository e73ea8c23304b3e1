// Every panel fill: the surface styles (standard on the system and on the
// material base, liquid glass regular and identity, frosted, ultra thin,
// solid), top row without tint, bottom row with a slate tint at 0.8.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia

WallpaperStage {
    width: 1200
    height: 300

    Grid {
        x: 16; y: 16
        columns: 7
        columnSpacing: 10
        rowSpacing: 16
        Repeater {
            model: 14
            delegate: GlassPanelIsland {
                id: island
                required property int index
                readonly property var variant: [
                    { style: SurfaceStyle.Standard, base: WorkspacePanelBase.System, glass: OrviaGlassVariant.Regular, label: "Standard" },
                    { style: SurfaceStyle.Standard, base: WorkspacePanelBase.Material, glass: OrviaGlassVariant.Regular, label: "Standard · material" },
                    { style: SurfaceStyle.LiquidGlass, base: WorkspacePanelBase.System, glass: OrviaGlassVariant.Regular, label: "Liquid Glass" },
                    { style: SurfaceStyle.LiquidGlass, base: WorkspacePanelBase.System, glass: OrviaGlassVariant.Identity, label: "Liquid · identity" },
                    { style: SurfaceStyle.Frosted, base: WorkspacePanelBase.System, glass: OrviaGlassVariant.Regular, label: "Frosted" },
                    { style: SurfaceStyle.UltraThin, base: WorkspacePanelBase.System, glass: OrviaGlassVariant.Regular, label: "Ultra Thin" },
                    { style: SurfaceStyle.Solid, base: WorkspacePanelBase.System, glass: OrviaGlassVariant.Regular, label: "Solid" }
                ][index % 7]
                readonly property bool tinted: index >= 7
                width: 158
                height: 120
                base: variant.base
                panelStyle: PanelSurfaces.panelStyle(tinted ? "#4A5A78" : "", 0.8)
                surfaceStyle: variant.style
                glassVariant: variant.glass
                Text {
                    width: 150
                    height: 104
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: island.variant.label + (island.tinted ? "\ntinted" : "")
                    font.pixelSize: TextStyles.callout
                    color: ForegroundStyle.primary
                }
            }
        }
    }
}
