/*
 * Maps each suggestion kind to its title, symbol name and instrument colour.
 */
#include "suggestionkinds.h"

#include "instrumenttokens.h"

namespace kelvaro::app {

SuggestionKindLook suggestionKindLook(SpaceSuggestKey key) {
    using namespace orvia::InstrumentColors;
    switch (key) {
    case SpaceSuggestKey::buildOutput: return {QStringLiteral("Build output"), QStringLiteral("hammer"), amber()};
    case SpaceSuggestKey::caches: return {QStringLiteral("Caches"), QStringLiteral("tray.full"), cyan()};
    case SpaceSuggestKey::partialDownloads:
        return {QStringLiteral("Unfinished downloads"), QStringLiteral("arrow.down.circle.dotted"), magenta()};
    // staleLargeFiles breaks out to the shared return below, which also covers any key value the
    // switch does not name.
    case SpaceSuggestKey::staleLargeFiles: break;
    }
    return {QStringLiteral("Large and untouched"), QStringLiteral("clock.badge.questionmark"), orange()};
}

}  // namespace kelvaro::app
