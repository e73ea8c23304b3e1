// The filters of the duplicate folders screen: which findings show (sets or
// pairs), their order, the path text, the smallest size and whether partial
// overlaps hide, with the summary and the empty-page text they make.
#pragma once

#include "choicelist.h"
#include "folderfindings.h"
#include "keeprules.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>

namespace kelvaro::app {

class FolderFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the folder findings model")

    // "identical" or "overlapping".
    Q_PROPERTY(QString kind READ kindName WRITE setKindName NOTIFY kindChanged FINAL)
    Q_PROPERTY(bool overlapping READ overlapping NOTIFY kindChanged FINAL)
    // "reclaim", "size" or "count".
    Q_PROPERTY(QString sort READ sortName WRITE setSortName NOTIFY sortChanged FINAL)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged FINAL)
    Q_PROPERTY(double minBytes READ minBytesForQml WRITE setMinBytesForQml NOTIFY minBytesChanged FINAL)
    // The smallest-size choices of the picker.
    Q_PROPERTY(kelvaro::app::ChoiceList sizeChoices READ sizeChoices CONSTANT FINAL)
    Q_PROPERTY(bool redundantOnly READ redundantOnly WRITE setRedundantOnly NOTIFY redundantOnlyChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY summaryChanged FINAL)
    // What the selection bar says before anything is ticked.
    Q_PROPERTY(QString selectionHint READ selectionHint NOTIFY kindChanged FINAL)

public:
    enum class Kind { identical, overlapping };
    static constexpr int kDebounceMs = 200;

    // Remembers changes of minBytes under "folderMinBytes" (read here).
    explicit FolderFilters(QObject* parent = nullptr);
    // With a fixed minimum size that is never stored.
    FolderFilters(std::uint64_t minBytes, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    bool overlapping() const { return m_kind == Kind::overlapping; }
    SetSort sort() const { return m_sort; }
    void setSort(SetSort sort);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    std::uint64_t minBytes() const { return m_minBytes; }
    void setMinBytes(std::uint64_t bytes);
    bool redundantOnly() const { return m_redundantOnly; }
    void setRedundantOnly(bool on);
    bool remembersSettings() const { return m_remembersSettings; }

    // The filters of the engine's set and pair queries.
    GroupFilters current() const;
    QString summary() const;
    QString emptyText() const;
    QString selectionHint() const;
    static const ChoiceList& sizeChoices();

signals:
    void kindChanged();
    void sortChanged();
    void filterTextChanged();
    void minBytesChanged();
    void redundantOnlyChanged();
    void summaryChanged();
    // The findings must be asked for again from their first pages; typing
    // waits for the last key.
    void queryChanged(bool debounce);

private:
    void init();
    QString kindName() const;
    void setKindName(const QString& name);
    QString sortName() const { return setSortRaw(m_sort); }
    void setSortName(const QString& name);
    double minBytesForQml() const { return double(m_minBytes); }
    void setMinBytesForQml(double bytes) { setMinBytes(bytes <= 0 ? 0 : std::uint64_t(bytes)); }

    bool m_remembersSettings = true;
    Kind m_kind = Kind::identical;
    SetSort m_sort = SetSort::reclaim;
    QString m_filterText;
    std::uint64_t m_minBytes = 1048576;
    bool m_redundantOnly = false;
};

}  // namespace kelvaro::app
