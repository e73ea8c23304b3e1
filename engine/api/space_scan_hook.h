// The disk-space scan's test seam: a call once its walk has ended, before
// its results are written, where tests change files the walk has seen.
#pragma once

namespace kelvaro::engine::detail {

// Null in the program.
using SpaceWalkedHook = void (*)(void* context);
void setSpaceWalkedHook(SpaceWalkedHook hook, void* context);

}  // namespace kelvaro::engine::detail
