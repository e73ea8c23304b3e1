/*
 * Holds the group pages' filter state and turns it into GroupFilters for the engine's queries and
 * a one-line summary for the screen. Each setter ignores an unchanged value; otherwise it emits
 * its own signal and then queryChanged, debounced only for typed text. The constructor routes
 * every such signal to summaryChanged, so the summary follows them all.
 */
#include "filefilters.h"

#include "filtertexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {

FileFilters::FileFilters(QObject* parent) : QObject(parent) {
    // These connections are made once, so a new filter signal must join this list for the summary
    // to follow it.
    for (auto signal : {&FileFilters::sortChanged, &FileFilters::filterTextChanged, &FileFilters::minBytesChanged,
                        &FileFilters::facetUnderChanged, &FileFilters::facetNameChanged, &FileFilters::facetExtChanged})
        connect(this, signal, this, &FileFilters::summaryChanged);
}

std::optional<QString> FileFilters::optionalFromQml(const QVariant& v) {
    // Both undefined (invalid) and null from QML turn the facet off. Any other value becomes its
    // text, so an empty string is a facet too, which for the extension means files without one.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

void FileFilters::setSort(GroupSort sort) {
    if (sort == m_sort) return;
    m_sort = sort;
    emit sortChanged();
    // A sort change asks again at once; current() does not copy the sort.
    emit queryChanged(false);
}

void FileFilters::setSortName(const QString& name) {
    for (GroupSort s : {GroupSort::savings, GroupSort::size, GroupSort::count})
        if (groupSortRaw(s) == name) setSort(s);
}

void FileFilters::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    emit filterTextChanged();
    // Only typed text is debounced.
    emit queryChanged(true);
}

void FileFilters::setMinBytes(std::uint64_t bytes) {
    if (bytes == m_minBytes) return;
    m_minBytes = bytes;
    emit minBytesChanged();
    emit queryChanged(false);
}

void FileFilters::setFacetUnder(const std::optional<QString>& folder) {
    if (folder == m_facetUnder) return;
    m_facetUnder = folder;
    emit facetUnderChanged();
    emit queryChanged(false);
}

void FileFilters::setFacetName(const std::optional<QString>& name) {
    if (name == m_facetName) return;
    m_facetName = name;
    emit facetNameChanged();
    emit queryChanged(false);
}

void FileFilters::setFacetExt(const std::optional<QString>& ext) {
    if (ext == m_facetExt) return;
    m_facetExt = ext;
    emit facetExtChanged();
    emit queryChanged(false);
}

// Each setter emits on its own, so clearing can emit queryChanged up to three times, and not at
// all when no facet was set.
void FileFilters::clearFacets() {
    setFacetUnder(std::nullopt);
    setFacetName(std::nullopt);
    setFacetExt(std::nullopt);
}

GroupFilters FileFilters::current() const {
    GroupFilters f;
    f.text = m_filterText;
    f.minBytes = m_minBytes;
    // File groups are never narrowed to redundant-only.
    f.redundantOnly = false;
    f.under = m_facetUnder;
    f.name = m_facetName;
    f.ext = m_facetExt;
    return f;
}

QString FileFilters::summary() const {
    QStringList parts;
    switch (m_sort) {
    case GroupSort::savings: parts << QStringLiteral("sorted by space to reclaim"); break;
    case GroupSort::size: parts << QStringLiteral("sorted by file size"); break;
    case GroupSort::count: parts << QStringLiteral("sorted by copies"); break;
    }
    if (m_facetUnder) parts << QStringLiteral("in ") + paths::homeForm(*m_facetUnder, userHomeFolder());
    if (m_facetName) parts << QStringLiteral("named ") + shownPath(*m_facetName);
    if (m_facetExt) parts << (m_facetExt->isEmpty() ? QStringLiteral("no extension") : shownPath(*m_facetExt));
    // Text of blanks only adds no part; likewise 0 bytes and byte counts that match no preset add
    // no size part.
    const QString text = trimmedBlanks(m_filterText);
    if (!text.isEmpty()) parts << QStringLiteral("path contains “") + text + QStringLiteral("”");
    if (const QString preset = sizePresetLabel(m_minBytes); !preset.isEmpty()) parts << preset;
    return parts.join(QStringLiteral(" · "));
}

const ChoiceList& FileFilters::sizeChoices() { return sizePresets(); }

}  // namespace kelvaro::app
