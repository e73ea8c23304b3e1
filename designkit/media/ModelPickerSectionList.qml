// The picker's list of rows under their section headers. A section key is a
// sort prefix, a tab and the title; the header shows the title. Kept out of
// the sheet's bound file: Qt 6.4's list view cannot make a bound section
// header.
import QtQuick
import Orvia.platform

ListView {
    // No rows made ahead in the background: a filter change resets the model
    // at any keystroke, and a row still being made off-screen is then
    // cancelled against the shorter list.
    cacheBuffer: 0
    section.property: "section"
    // Qt 6.4 reuses section headers and renews only their `section` context
    // property, never a required property: read the context property.
    // qmllint disable unqualified
    section.delegate: Text {
        objectName: "sectionHeader"
        width: ListView.view ? ListView.view.width : 0
        leftPadding: 16
        topPadding: 10
        bottomPadding: 4
        text: section.substring(section.indexOf("\t") + 1)
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.footnote
        font.weight: Font.DemiBold
        color: Qt.rgba(0.55, 0.55, 0.58, 1)
    }
    // qmllint enable unqualified
}
