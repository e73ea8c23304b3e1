// The component gallery: a search field over one section per category, each
// entry a row with its summary, sample code and live preview. Takes nothing
// and writes no setting; the search and each row's scheme live in the view.
// Its components stay unbound, so they reach the view by id: Qt 6.4's list
// view cannot make a bound header or section header ("Cannot instantiate
// bound component outside its creation context").
import QtQuick
import QtQuick.Controls
import Orvia.catalogue

ListView {
    id: view

    // The search text. Default empty: the whole catalogue.
    property alias query: rows.query
    readonly property real rowWidth: Math.max(0, Math.min(900, width) - 40)

    clip: true
    // No current row: the list would give the current row the keyboard
    // focus at every filter change, taking it from the search field.
    currentIndex: -1
    keyNavigationEnabled: false
    spacing: 14
    topMargin: 20
    bottomMargin: 20
    cacheBuffer: 400
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    model: ComponentIndexModel { id: rows }

    // Moves the page by `dy`, kept within its ends.
    function scrollBy(dy) {
        const top = view.originY - view.topMargin
        const bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin - view.height)
        view.contentY = Math.max(top, Math.min(bottom, view.contentY + dy))
    }

    // The keyboard scrolls the page from wherever the focus sits in it (the
    // search field, a row's switch): Page Up and Down by a screen less a
    // line, Up and Down by a line.
    Keys.onPressed: event => {
        const line = 40
        const step = event.key === Qt.Key_PageDown ? view.height - line
                   : event.key === Qt.Key_PageUp ? line - view.height
                   : event.key === Qt.Key_Down ? line
                   : event.key === Qt.Key_Up ? -line : 0
        if (step === 0) return
        view.scrollBy(step)
        event.accepted = true
    }

    // qmllint disable unqualified
    header: Item {
        width: view.width
        height: search.height + 14
        IndexSearchField {
            id: search
            x: (view.width - view.rowWidth) / 2
            width: view.rowWidth
            placeholderText: rows.placeholderText
            onTextChanged: rows.query = text
        }
    }

    section.property: "categoryTitle"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
    // Qt 6.4 reuses section headers and renews only their `section` context
    // property, never a required property: bind the title to the context
    // property.
    section.delegate: IndexSectionHeader {
        width: view.width
        inset: (view.width - view.rowWidth) / 2
        title: section
    }

    delegate: SpecRow {
        x: (view.width - view.rowWidth) / 2
        width: view.rowWidth
    }
    // qmllint enable unqualified
}
