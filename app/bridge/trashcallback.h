// The function the engine calls to move paths to the Trash.
#pragma once

#include "kelvaro/engine.h"

#include <QByteArray>

#include <cstdint>

namespace kelvaro::app {

// The engine's trash_callback: moves every non-null path to the Trash
// through the kit's byte-path Trash (the engine's bytes unchanged, never
// decoded), one at a time, blocking. Returns 0 when every path went, -1
// otherwise (also for a null `paths`). It stops at the first path that cannot
// be moved, so nothing after it moves; the engine then retries item by item.
// On failure that path's message goes into `error`,
// cut to `capacity - 1` bytes at a UTF-8 character boundary and
// NUL-terminated; a null buffer or a capacity below 1 is left alone. A path
// that is already gone counts as a failure here; the engine's retry decides
// what a vanished path means. Any thread; keeps no state.
std::int32_t recycleForEngine(void* context, const char* const* paths, std::int64_t count, char* error,
                              std::int64_t capacity);

// The engine's trash_checked_callback: as recycleForEngine, item by item and
// stopping at the first that cannot go, but each item moves only while its
// path names the very file the engine checked (its device and inode, through
// the kit's checked Trash move); anything that went into the Trash in that
// file's place is put back. A null `targets` returns -1; an item whose path is
// null is skipped. The same rules for `error`. Any thread; keeps no state.
std::int32_t recycleCheckedForEngine(void* context, const kv_trash_target* targets, std::int64_t count, char* error,
                                     std::int64_t capacity);

// Copies `text` into `buffer` (capacity bytes including the NUL), cut at the
// last UTF-8 character boundary that fits. Does nothing for a null buffer or
// a capacity below 1.
void copyUtf8Cut(const QByteArray& text, char* buffer, std::int64_t capacity);

}  // namespace kelvaro::app
