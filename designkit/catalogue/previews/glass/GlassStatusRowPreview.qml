// Catalogue preview: the Wi-Fi row, held on.
import Orvia.glass

GlassStatusRow {
    fixedWidth: 190
    icon.name: "wifi"
    color: "#0A84FF"
    title: "Wi-Fi"
    subtitle: "Home 5G"
    isOn: true
    onIsOnChanged: isOn = true
}
