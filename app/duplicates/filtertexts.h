// Pieces of the filter summaries of both duplicate models: the smallest-size
// presets with their labels, and the blanks trimmed from a typed filter.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kelvaro::app {

struct SizePreset {
    const char* label;
    std::uint64_t bytes;
};

// "Any size", "1 MB or more", … "1 GB or more" (powers of 1,024).
const std::array<SizePreset, 5>& sizePresets();

// The label of a preset other than "Any size" with exactly these bytes, or
// an empty text.
QString sizePresetLabel(std::uint64_t bytes);

// The presets' labels in order, the index of the preset with exactly these
// bytes (-1 for none), and the bytes of the preset at an index (0 outside).
QStringList sizePresetLabels();
int sizePresetIndex(std::uint64_t bytes);
std::uint64_t sizePresetBytes(int index);

// Spaces and tabs cut from both ends; line breaks stay.
QString trimmedBlanks(const QString& text);

}  // namespace kelvaro::app
