#include "suggestionsface.h"

#include "formatters.h"
#include "instrumenttokens.h"

#include <algorithm>

namespace kelvaro::app {

namespace {

struct KindLook {
    const char* icon;
    const char* title;
    const QColor& (*tint)();
    const char* explanation;
};

KindLook look(SpaceSuggestKey key) {
    using namespace orvia::InstrumentColors;
    switch (key) {
    case SpaceSuggestKey::buildOutput:
        return {"hammer", "Build output", &amber,
                "Dependency and build folders that build tools recreate, such as node_modules, target beside a "
                "Cargo.toml, zig-out and DerivedData. The next build recreates them and takes longer."};
    case SpaceSuggestKey::caches:
        return {"tray.full", "Caches", &cyan,
                "The contents of cache folders (~/.cache, package manager caches), listed entry by entry. Programs "
                "rebuild or download them again when needed."};
    case SpaceSuggestKey::partialDownloads:
        return {"arrow.down.circle.dotted", "Unfinished downloads", &magenta,
                "Downloads that never completed (.part, .crdownload, .incomplete). A download still in progress "
                "changes before it is moved, so it is skipped."};
    case SpaceSuggestKey::staleLargeFiles: break;
    }
    return {"clock.badge.questionmark", "Large and untouched", &orange,
            "Installers, archives, packages and build files of 100 MB or more that have not been modified for a "
            "year. Photos, videos and documents are never listed for age alone."};
}

QString size(std::uint64_t bytes, const QLocale& locale) {
    return orvia::byteCountText(static_cast<qint64>(std::min<std::uint64_t>(bytes, INT64_MAX)), locale);
}

}  // namespace

SuggestionsFace suggestionsFace(const std::optional<SpaceSuggestions>& s, SpaceSuggestKey chosen,
                                const QLocale& locale) {
    SuggestionsFace f;
    std::uint64_t total = 0;
    if (s)
        for (const SpaceSuggestionKind& k : s->kinds) total += k.bytes;
    f.hasTotal = total > 0;
    f.totalText = size(total, locale) + QStringLiteral(" can usually be removed");
    if (!s) return f;
    for (const SpaceSuggestionKind& k : s->kinds) {
        const KindLook l = look(k.key);
        f.chips.append(QVariantMap{{QStringLiteral("key"), spaceSuggestKeyRaw(k.key)},
                                   {QStringLiteral("icon"), QString::fromLatin1(l.icon)},
                                   {QStringLiteral("title"), QString::fromLatin1(l.title)},
                                   {QStringLiteral("tint"), l.tint()},
                                   {QStringLiteral("size"), size(k.bytes, locale)},
                                   {QStringLiteral("enabled"), k.count > 0},
                                   {QStringLiteral("help"), orvia::groupedCount(static_cast<quint64>(k.count), locale) +
                                                                QStringLiteral(" found")},
                                   {QStringLiteral("selected"), k.key == chosen}});
    }
    const std::optional<SpaceSuggestionKind> k = s->kind(chosen);
    if (!k || k->count == 0) return f;
    f.hasDetail = true;
    f.stale = k->key == SpaceSuggestKey::staleLargeFiles;
    const qsizetype listed = k->items.size();
    f.explanation = QString::fromLatin1(look(k->key).explanation);
    if (static_cast<std::uint64_t>(listed) < k->count)
        f.explanation += QStringLiteral(" The largest ") + QString::number(listed) + QStringLiteral(" of ") +
                         orvia::groupedCount(static_cast<quint64>(k->count), locale) + QStringLiteral(" are listed.");
    f.addTitle = listed == 1 ? QStringLiteral("Add to Cleanup")
                             : QStringLiteral("Add All ") + QString::number(listed) + QStringLiteral(" to Cleanup");
    for (qsizetype i = 0; i < listed; ++i) {
        const QVariant node = QVariant::fromValue(k->items.at(i));
        f.items.append(node);
        if (i < 8) f.firstItems.append(node);
    }
    if (listed > 8) f.showAllTitle = QStringLiteral("Show All ") + QString::number(listed);
    f.scale = listed > 0 ? std::max(1.0, static_cast<double>(k->items.front().bytes)) : 1.0;
    return f;
}

QString staleNote(const SpaceNode& node, const QLocale& locale) {
    if (node.mtime <= 0) return {};
    return QStringLiteral("modified ") +
           orvia::abbreviatedDate(orvia::dateFromMillis(node.mtime).toLocalTime(), locale);
}

}  // namespace kelvaro::app
