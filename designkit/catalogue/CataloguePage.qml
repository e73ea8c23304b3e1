// One category of the catalogue as a page of fully built rows, for pictures
// of the whole catalogue: every row's preview is loaded at once.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.catalogue

Rectangle {
    id: page

    // The category's display title.
    property string category
    // The scheme every preview is drawn in, "light" or "dark"; default ""
    // (each entry's own).
    property string previewScheme: ""
    // The rows' top edges and heights, once laid out, for cutting pictures.
    readonly property alias rows: column
    readonly property real rowWidth: Math.min(900, width) - 40

    color: AppTheme.windowBackground
    Environment.colorScheme: Appearance.colorScheme

    Column {
        id: column
        x: (page.width - page.rowWidth) / 2
        y: 20
        width: page.rowWidth
        spacing: 14

        IndexSectionHeader {
            width: column.width
            title: page.category
        }
        Repeater {
            model: ComponentIndexModel { query: page.category }
            delegate: SpecRow {
                width: column.width
                visible: categoryTitle === page.category
                dark: page.previewScheme === "" ? previewDark : page.previewScheme === "dark"
                height: visible ? implicitHeight : 0
            }
        }
    }
}
