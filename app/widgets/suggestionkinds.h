// The kinds a disk-space scan suggests for removal as every screen shows
// them: each kind's title, symbol and instrument colour, written once.
#pragma once

#include "suggestkey.h"

#include <QColor>
#include <QString>

namespace kelvaro::app {

struct SuggestionKindLook {
    QString title;   // "Build output"
    QString symbol;  // a symbol name ("hammer")
    QColor tint;     // the kind's instrument colour
};

SuggestionKindLook suggestionKindLook(SpaceSuggestKey key);

}  // namespace kelvaro::app
