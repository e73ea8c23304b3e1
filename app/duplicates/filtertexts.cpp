/*
 * Supplies the smallest-size presets shared by both filter models, the label for a byte count that
 * matches one, and the trimming of typed filter text.
 */
#include "filtertexts.h"

namespace kelvaro::app {

const ChoiceList& sizePresets() {
    static const ChoiceList presets{{QStringLiteral("Any size"), 0},
                                    {QStringLiteral("1 MB or more"), 1048576},
                                    {QStringLiteral("10 MB or more"), 10485760},
                                    {QStringLiteral("100 MB or more"), 104857600},
                                    {QStringLiteral("1 GB or more"), 1073741824}};
    return presets;
}

QString sizePresetLabel(std::uint64_t bytes) {
    if (bytes == 0) return QString();
    // Only exact byte values match: 1048576 gives "1 MB or more", while 1000000 gives an empty
    // text.
    const int index = sizePresets().indexOf(qint64(bytes));
    return index < 0 ? QString() : sizePresets().rows().at(index).text;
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
