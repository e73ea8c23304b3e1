// The map recipe screen in its phone frame.
import QtQuick
import Orvia

Item {
    width: 290
    height: 540

    PhoneFrame {
        anchors.centerIn: parent
        GlassMapScreenDemo { }
    }
}
