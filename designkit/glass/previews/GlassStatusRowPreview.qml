// Catalogue preview: the Wi-Fi row, held on, on a plate: its secondary
// subtitle would read at 2:1 on the blue backdrop.
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    GlassStatusRow {
        fixedWidth: 190
        icon.name: "wifi"
        color: "#0A84FF"
        title: "Wi-Fi"
        subtitle: "TPLINK"
        isOn: true
        onIsOnChanged: isOn = true
    }
}
