// Saturating unsigned arithmetic: sums and products that stop at 2^64 - 1.
#pragma once

#include <cstdint>

namespace kelvaro::engine {

// a + b, or UINT64_MAX when the sum does not fit.
inline uint64_t saturatingAdd(uint64_t a, uint64_t b) {
    uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}

// a × b, or UINT64_MAX when the product does not fit.
inline uint64_t saturatingMul(uint64_t a, uint64_t b) {
    uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

}  // namespace kelvaro::engine
