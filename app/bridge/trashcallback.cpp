#include "trashcallback.h"

#include "trash.h"

#include <cstring>
#include <optional>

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

namespace {

// Moves `count` items one at a time, `move(i)` giving the outcome of item i
// (nothing for an item to skip), and stops at the first that fails: its
// message goes into `error`.
template <class Move>
std::int32_t moveEach(std::int64_t count, char* error, std::int64_t capacity, Move move) {
    for (std::int64_t i = 0; i < count; ++i) {
        const std::optional<orvia::TrashResult> r = move(i);
        if (!r || r->ok) continue;
        QByteArray text = r->error.toUtf8();
        if (text.isEmpty()) text = "Could not move the item to the Trash.";
        copyUtf8Cut(text, error, capacity);
        return -1;
    }
    return 0;
}

}  // namespace

std::int32_t recycleForEngine(void*, const char* const* paths, std::int64_t count, char* error, std::int64_t capacity) {
    if (!paths) return -1;
    return moveEach(count, error, capacity, [&](std::int64_t i) -> std::optional<orvia::TrashResult> {
        if (!paths[i]) return std::nullopt;
        // The engine's bytes as they are: a name that is not UTF-8 must not
        // turn into another (or no) file on the way.
        return orvia::moveBytesToTrash(QByteArray(paths[i]));
    });
}

std::int32_t recycleCheckedForEngine(void*, const kv_trash_target* targets, std::int64_t count, char* error,
                                     std::int64_t capacity) {
    if (!targets) return -1;
    return moveEach(count, error, capacity, [&](std::int64_t i) -> std::optional<orvia::TrashResult> {
        const kv_trash_target& target = targets[i];
        if (!target.path) return std::nullopt;
        return orvia::moveBytesToTrash(QByteArray(target.path), orvia::TrashIdentity{target.device, target.inode});
    });
}

}  // namespace kelvaro::app
