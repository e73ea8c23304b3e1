/*
 * Holds the folder screen's filters (kind, sort, typed text, smallest size and the switch hiding
 * partial overlaps), turning them into GroupFilters and a summary. The setters skip unchanged
 * values and emit queryChanged, except setKind, which asks for nothing. The default constructor
 * reads the smallest size from user defaults and saves later changes; the other takes a size and
 * never touches the stored setting.
 */
#include "folderfilters.h"

#include "filtertexts.h"
#include "foldertexts.h"
#include "userdefaults.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

const QString kMinBytesKey = QStringLiteral("folderMinBytes");

}  // namespace

FolderFilters::FolderFilters(QObject* parent) : QObject(parent) {
    const QVariant stored = orvia::UserDefaults::standard().value(kMinBytesKey);
    // Only an integer stored value is taken, and a negative one becomes 0; anything else, or no
    // value, leaves the default size.
    if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int) {
        m_minBytes = std::uint64_t(std::max<qint64>(0, stored.toLongLong()));
    }
    init();
}

FolderFilters::FolderFilters(std::uint64_t minBytes, QObject* parent)
    : QObject(parent), m_remembersSettings(false), m_minBytes(minBytes) {
    init();
}

void FolderFilters::init() {
    for (auto signal : {&FolderFilters::kindChanged, &FolderFilters::sortChanged, &FolderFilters::filterTextChanged,
                        &FolderFilters::minBytesChanged, &FolderFilters::redundantOnlyChanged})
        connect(this, signal, this, &FolderFilters::summaryChanged);
}

void FolderFilters::setKind(Kind kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    // No queryChanged here, so switching kind does not by itself ask for folders again.
    emit kindChanged();
}

QString FolderFilters::kindName() const {
    return m_kind == Kind::overlapping ? QStringLiteral("overlapping") : QStringLiteral("identical");
}

void FolderFilters::setKindName(const QString& name) {
    // Any other name changes nothing.
    if (name == QLatin1String("identical")) setKind(Kind::identical);
    else if (name == QLatin1String("overlapping")) setKind(Kind::overlapping);
}

void FolderFilters::setSort(SetSort sort) {
    if (sort == m_sort) return;
    m_sort = sort;
    emit sortChanged();
    emit queryChanged(false);
}

void FolderFilters::setSortName(const QString& name) {
    for (SetSort s : kAllSetSorts)
        if (setSortRaw(s) == name) setSort(s);
}

void FolderFilters::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    emit filterTextChanged();
    emit queryChanged(true);
}

void FolderFilters::setMinBytes(std::uint64_t bytes) {
    if (bytes == m_minBytes) return;
    m_minBytes = bytes;
    emit minBytesChanged();
    // The value is saved only by instances that read it at construction, and is saved before the
    // query is asked again.
    if (m_remembersSettings) orvia::UserDefaults::standard().setValue(kMinBytesKey, qint64(bytes));
    emit queryChanged(false);
}

void FolderFilters::setRedundantOnly(bool on) {
    if (on == m_redundantOnly) return;
    m_redundantOnly = on;
    emit redundantOnlyChanged();
    emit queryChanged(false);
}

// Kind and sort stay out of the filters, and under, name and extension are left unset.
GroupFilters FolderFilters::current() const {
    GroupFilters f;
    f.text = m_filterText;
    f.minBytes = m_minBytes;
    f.redundantOnly = m_redundantOnly;
    return f;
}

QString FolderFilters::summary() const {
    QStringList parts;
    // Overlapping folders show no sort, and only they show the redundant switch; identical folders
    // show their sort.
    if (m_kind == Kind::overlapping) {
        parts << QStringLiteral("folders that mostly hold the same files");
        if (m_redundantOnly) parts << QStringLiteral("partial overlaps hidden");
    } else {
        parts << QStringLiteral("identical folders");
        switch (m_sort) {
        case SetSort::reclaim: parts << QStringLiteral("sorted by space to reclaim"); break;
        case SetSort::size: parts << QStringLiteral("sorted by size of one copy"); break;
        case SetSort::count: parts << QStringLiteral("sorted by copies"); break;
        }
    }
    const QString text = trimmedBlanks(m_filterText);
    if (!text.isEmpty()) parts << QStringLiteral("path contains “") + text + QStringLiteral("”");
    // Text of blanks only adds no part; 0 bytes and byte counts that match no preset add no size
    // part.
    if (const QString preset = sizePresetLabel(m_minBytes); !preset.isEmpty()) parts << preset;
    return parts.join(QStringLiteral(" · "));
}

QString FolderFilters::emptyText() const { return foldertext::emptyText(overlapping(), m_minBytes); }

QString FolderFilters::selectionHint() const { return foldertext::selectionHint(overlapping()); }

const ChoiceList& FolderFilters::sizeChoices() { return sizePresets(); }

}  // namespace kelvaro::app
