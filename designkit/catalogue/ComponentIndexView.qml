// The component gallery: a search field over one section per category, each
// entry a row with its summary, sample code and live preview. Takes nothing
// and writes no setting; the search and each row's scheme live in the view.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia

ListView {
    id: index

    // The search text. Default empty: the whole catalogue.
    property alias query: rows.query
    readonly property real rowWidth: Math.max(0, Math.min(900, width) - 40)

    clip: true
    spacing: 14
    topMargin: 20
    bottomMargin: 20
    cacheBuffer: 400
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    model: ComponentIndexModel { id: rows }

    header: Item {
        width: index.width
        height: search.height + 14
        IndexSearchField {
            id: search
            x: (index.width - index.rowWidth) / 2
            width: index.rowWidth
            placeholderText: rows.placeholderText
            onTextChanged: rows.query = text
        }
    }

    section.property: "categoryTitle"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
    section.delegate: IndexSectionHeader {
        width: index.width
        inset: (index.width - index.rowWidth) / 2
    }

    delegate: SpecRow {
        x: (index.width - index.rowWidth) / 2
        width: index.rowWidth
    }
}
