// What the Suggestions section shows: the total, one chip per kind, and the
// chosen kind's explanation, button and items.
#pragma once

#include "spacetypes.h"

#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

struct SuggestionsFace {
    Q_GADGET
    QML_VALUE_TYPE(suggestionsFace)
    Q_PROPERTY(bool hasTotal MEMBER hasTotal)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(QVariantList chips MEMBER chips)
    Q_PROPERTY(bool hasDetail MEMBER hasDetail)
    Q_PROPERTY(QString explanation MEMBER explanation)
    Q_PROPERTY(QString addTitle MEMBER addTitle)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QVariantList firstItems MEMBER firstItems)
    Q_PROPERTY(QString showAllTitle MEMBER showAllTitle)
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(bool stale MEMBER stale)
public:
    // Some kind holds bytes.
    bool hasTotal = false;
    // "1.5 GB can usually be removed".
    QString totalText;
    // { key, icon, title, tint, size, enabled, help, selected } per kind.
    QVariantList chips;
    // The chosen kind found something.
    bool hasDetail = false;
    QString explanation;
    // "Add to Cleanup" or "Add All 50 to Cleanup".
    QString addTitle;
    // The chosen kind's listed nodes, and the first 8 of them.
    QVariantList items;
    QVariantList firstItems;
    // "Show All 9" when more than 8 are listed, else empty.
    QString showAllTitle;
    // The first item's bytes, at least 1.
    double scale = 1;
    // The chosen kind is the large untouched files (rows carry a date).
    bool stale = false;
};

SuggestionsFace suggestionsFace(const std::optional<SpaceSuggestions>& suggestions, SpaceSuggestKey chosen,
                                const QLocale& locale = QLocale());

// A row's note in the untouched files: "modified <date>" when known.
QString staleNote(const SpaceNode& node, const QLocale& locale = QLocale());

}  // namespace kelvaro::app
