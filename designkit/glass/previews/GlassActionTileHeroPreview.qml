// Catalogue preview: a hero tile in teal, 360 wide.
import Orvia.glass

GlassActionTile {
    width: 360
    kind: "hero"
    icon: "camera.viewfinder"
    title: "Start a scan"
    subtitle: "LiDAR-scan a room"
    accent: "#30B0C7"
}
