// The phone theme editor 390 wide over the glass stage, without and with
// the Wallpaper card.
import QtQuick
import Orvia
import "../glass"

GlassStage {
    width: 800
    height: 1500

    MobileThemeSettingsStack {
        width: 390
    }
    MobileThemeSettingsStack {
        x: 400
        width: 390
        wallpaper: true
    }
}
