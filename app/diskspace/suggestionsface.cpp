/*
 * Builds the plain value that the Suggestions section binds to, from an optional set of suggestion
 * kinds and the kind the user chose. The total sums every kind's bytes, and each kind becomes one
 * chip map with its look, size, found count and whether it is the chosen kind. The detail fields
 * are filled only when the chosen kind exists and found something: its explanation, the add-button
 * title, the full and first-eight item lists and the bar scale. staleNote words a row's
 * modification date for the untouched-files list.
 */
#include "suggestionsface.h"

#include "formatters.h"
#include "suggestionkinds.h"

#include <algorithm>

namespace kelvaro::app {

namespace {

// What the kinds are, as the chosen kind's detail explains it.
const char* explanation(SpaceSuggestKey key) {
    switch (key) {
    case SpaceSuggestKey::buildOutput:
        return "Dependency and build folders that build tools recreate, such as node_modules, target beside a "
               "Cargo.toml, zig-out and DerivedData. The next build recreates them and takes longer.";
    case SpaceSuggestKey::caches:
        return "The contents of cache folders (~/.cache, package manager caches), listed entry by entry. Programs "
               "rebuild or download them again when needed.";
    case SpaceSuggestKey::partialDownloads:
        return "Downloads that never completed (.part, .crdownload, .incomplete). A download still in progress "
               "changes before it is moved, so it is skipped.";
    // The stale kind leaves the switch and takes the shared return below. That return also answers
    // any key value the cases do not list.
    case SpaceSuggestKey::staleLargeFiles: break;
    }
    return "Installers, archives, packages and build files of 100 MB or more that have not been modified for a "
           "year. Photos, videos and documents are never listed for age alone.";
}

}  // namespace

SuggestionsFace suggestionsFace(const std::optional<SpaceSuggestions>& s, SpaceSuggestKey chosen,
                                const QLocale& locale) {
    SuggestionsFace f;
    // The total stays 0 when there are no suggestions. The total line is then still worded ("0 …
    // can usually be removed"), and hasTotal false tells the view to hide it.
    std::uint64_t total = 0;
    if (s)
        for (const SpaceSuggestionKind& k : s->kinds) total += k.bytes;
    f.hasTotal = total > 0;
    f.totalText = orvia::byteCountText(total, locale) + QStringLiteral(" can usually be removed");
    // Without suggestions only the total fields are set, and the chips and detail keep their
    // defaults.
    if (!s) return f;
    for (const SpaceSuggestionKind& k : s->kinds) {
        const SuggestionKindLook l = suggestionKindLook(k.key);
        // A chip stays listed even when its kind found nothing; it is then disabled through the
        // "enabled" entry rather than left out.
        f.chips.append(QVariantMap{{QStringLiteral("key"), spaceSuggestKeyRaw(k.key)},
                                   {QStringLiteral("icon"), l.symbol},
                                   {QStringLiteral("title"), l.title},
                                   {QStringLiteral("tint"), l.tint},
                                   {QStringLiteral("size"), orvia::byteCountText(k.bytes, locale)},
                                   {QStringLiteral("enabled"), k.count > 0},
                                   {QStringLiteral("help"), orvia::groupedCount(static_cast<quint64>(k.count), locale) +
                                                                QStringLiteral(" found")},
                                   {QStringLiteral("selected"), k.key == chosen}});
    }
    const std::optional<SpaceSuggestionKind> k = s->kind(chosen);
    // If the chosen kind is absent or found nothing, the chips are returned without detail and
    // hasDetail stays false.
    if (!k || k->count == 0) return f;
    f.hasDetail = true;
    f.stale = k->key == SpaceSuggestKey::staleLargeFiles;
    const qsizetype listed = k->items.size();
    f.explanation = QString::fromLatin1(explanation(k->key));
    // This compares the items carried against the number found. For example, with 50 items carried
    // and 120 found, the explanation gains " The largest 50 of 120 are listed."
    if (static_cast<std::uint64_t>(listed) < k->count)
        f.explanation += QStringLiteral(" The largest ") + QString::number(listed) + QStringLiteral(" of ") +
                         orvia::groupedCount(static_cast<quint64>(k->count), locale) + QStringLiteral(" are listed.");
    // The title counts the items carried, not k->count, so it matches what the button adds.
    f.addTitle = listed == 1 ? QStringLiteral("Add to Cleanup")
                             : QStringLiteral("Add All ") + QString::number(listed) + QStringLiteral(" to Cleanup");
    for (qsizetype i = 0; i < listed; ++i) {
        const QVariant node = QVariant::fromValue(k->items.at(i));
        f.items.append(node);
        // Both lists share the same QVariant nodes; firstItems stops after indices 0 to 7.
        if (i < 8) f.firstItems.append(node);
    }
    // With 9 items listed the title is "Show All 9"; with 8 or fewer it stays empty.
    if (listed > 8) f.showAllTitle = QStringLiteral("Show All ") + QString::number(listed);
    // The scale takes the bytes of the item at the front, raised to 1 when that item has 0 bytes.
    // An empty list also gets 1.
    f.scale = listed > 0 ? std::max(1.0, static_cast<double>(k->items.front().bytes)) : 1.0;
    return f;
}

QString staleNote(const SpaceNode& node, const QLocale& locale) {
    // An mtime of zero or below counts as unknown and gives an empty note instead of a date.
    if (node.mtime <= 0) return {};
    return QStringLiteral("modified ") +
           orvia::abbreviatedDate(orvia::dateFromMillis(node.mtime).toLocalTime(), locale);
}

}  // namespace kelvaro::app
