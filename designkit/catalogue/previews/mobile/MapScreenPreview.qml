// The map recipe screen in a phone frame.
import QtQuick
import Orvia.catalogue

PhoneFrame {
    GlassMapScreenDemo { }
}
