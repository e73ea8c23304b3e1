#include "trashcallback.h"

#include "trash.h"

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

std::int32_t recycleForEngine(void*, const char* const* paths, std::int64_t count, char* error, std::int64_t capacity) {
    if (!paths) return -1;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!paths[i]) continue;
        // The engine's bytes as they are: a name that is not UTF-8 must not
        // turn into another (or no) file on the way.
        const orvia::TrashResult r = orvia::moveBytesToTrash(QByteArray(paths[i]));
        if (!r.ok) {
            QByteArray text = r.error.toUtf8();
            if (text.isEmpty()) text = "Could not move the item to the Trash.";
            copyUtf8Cut(text, error, capacity);
            return -1;
        }
    }
    return 0;
}

}  // namespace kelvaro::app
