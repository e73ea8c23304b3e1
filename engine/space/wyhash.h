// wyhash, final version 4, with its default secret: the 64-bit hash that names
// a volume's history file.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvaro::engine::space {

uint64_t wyhash(std::string_view bytes, uint64_t seed);

}  // namespace kelvaro::engine::space
