// Pieces of the filter summaries of both duplicate models: the smallest-size
// presets with their labels, and the blanks trimmed from a typed filter.
#pragma once

#include "choicelist.h"

#include <QString>

#include <cstdint>

namespace kelvaro::app {

// "Any size", "1 MB or more", … "1 GB or more" (powers of 1,024): the
// smallest-size pickers' choices, each storing its bytes.
const ChoiceList& sizePresets();

// The label of a preset other than "Any size" with exactly these bytes, or
// an empty text.
QString sizePresetLabel(std::uint64_t bytes);

// Spaces and tabs cut from both ends; line breaks stay.
QString trimmedBlanks(const QString& text);

}  // namespace kelvaro::app
