// The media recipe screen in a phone frame.
import QtQuick

PhoneFrame {
    GlassMediaScreenDemo { }
}
