// The phone theme editor at 320 wide, on the shared theme: what is changed
// here is stored.
import QtQuick
import Orvia.themesettings

MobileThemeSettings {
    width: 320
    height: 560
}
