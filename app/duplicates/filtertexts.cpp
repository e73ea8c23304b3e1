#include "filtertexts.h"

namespace kelvaro::app {

const std::array<SizePreset, 5>& sizePresets() {
    static const std::array<SizePreset, 5> presets = {{{"Any size", 0},
                                                       {"1 MB or more", 1048576},
                                                       {"10 MB or more", 10485760},
                                                       {"100 MB or more", 104857600},
                                                       {"1 GB or more", 1073741824}}};
    return presets;
}

QString sizePresetLabel(std::uint64_t bytes) {
    if (bytes == 0) return QString();
    for (const SizePreset& p : sizePresets())
        if (p.bytes == bytes) return QString::fromUtf8(p.label);
    return QString();
}

QStringList sizePresetLabels() {
    QStringList labels;
    for (const SizePreset& p : sizePresets()) labels << QString::fromUtf8(p.label);
    return labels;
}

int sizePresetIndex(std::uint64_t bytes) {
    for (std::size_t i = 0; i < sizePresets().size(); ++i)
        if (sizePresets()[i].bytes == bytes) return int(i);
    return -1;
}

std::uint64_t sizePresetBytes(int index) {
    return index >= 0 && std::size_t(index) < sizePresets().size() ? sizePresets()[std::size_t(index)].bytes : 0;
}

QString trimmedBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start))) ++start;
    while (end > start && blank(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

}  // namespace kelvaro::app
