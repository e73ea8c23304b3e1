// The map recipe screen in a phone frame.
import QtQuick

PhoneFrame {
    GlassMapScreenDemo { }
}
