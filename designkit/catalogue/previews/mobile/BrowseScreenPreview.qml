// The browse recipe screen in a phone frame.
import QtQuick
import Orvia.catalogue

PhoneFrame {
    GlassBrowseScreenDemo { }
}
