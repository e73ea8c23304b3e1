#include "trashcallback.h"

#include "trash.h"

#include <QFile>

#include <cstring>

namespace kelvaro::app {

void copyUtf8Cut(const QByteArray& text, char* buffer, std::int64_t capacity) {
    if (!buffer || capacity < 1) return;
    qsizetype n = std::min<qsizetype>(text.size(), static_cast<qsizetype>(capacity - 1));
    // Step back over continuation bytes (10xxxxxx) so that a character cut
    // through is dropped whole: the delete report must stay valid UTF-8.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text.constData(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
}

std::int32_t recycleForEngine(void*, const char* const* paths, std::int64_t count, char* error,
                              std::int64_t capacity) {
    if (!paths) return -1;
    QByteArray firstError;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!paths[i]) continue;
        const orvia::TrashResult r = orvia::moveToTrash(QFile::decodeName(paths[i]));
        if (!r.ok && firstError.isEmpty()) {
            firstError = r.error.toUtf8();
            if (firstError.isEmpty()) firstError = "Could not move the item to the Trash.";
        }
    }
    if (firstError.isEmpty()) return 0;
    copyUtf8Cut(firstError, error, capacity);
    return -1;
}

}  // namespace kelvaro::app
