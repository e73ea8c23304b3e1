// The browse recipe screen in a phone frame.
import QtQuick

PhoneFrame {
    GlassBrowseScreenDemo { }
}
