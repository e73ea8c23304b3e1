// The phone theme editor in its own vertical scroll view, for a host that
// does not scroll; the card stack brings its own padding.
//   MobileThemeSettings { }
import QtQuick
import QtQuick.Controls.Basic as B

B.ScrollView {
    id: wrapper

    property bool showsWallpaper: false

    implicitWidth: 390
    implicitHeight: 700
    contentWidth: availableWidth
    contentHeight: editor.implicitHeight
    B.ScrollBar.vertical.policy: B.ScrollBar.AlwaysOn

    MobileThemeSettingsStack {
        id: editor
        width: wrapper.availableWidth
        wallpaper: wrapper.showsWallpaper
    }
}
