// The rows of the compare's skipped sheet under a header per folder ("Folder
// A", "Folder B"). Kept out of the sheet's bound file: Qt 6.4's list view
// cannot make a bound section header.
import QtQuick
import QtQuick.Controls
import Orvia.theme
import Kelvaro.Widgets

ListView {
    id: rows

    clip: true
    spacing: 1
    ScrollBar.vertical: ScrollBar {}
    section.property: "side"
    // Qt 6.4 reuses section headers and renews only their `section` context
    // property, never a required property: read the context property.
    // qmllint disable unqualified
    section.delegate: Text {
        objectName: "sectionHeader"
        width: rows.width
        leftPadding: 8
        topPadding: 8
        bottomPadding: 4
        text: section
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: ForegroundStyle.secondary
    }
    // qmllint enable unqualified
    delegate: SkippedRow {
        width: ListView.view ? ListView.view.width : 0
        mapped: false
    }
}
