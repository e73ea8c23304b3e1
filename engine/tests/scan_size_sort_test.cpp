// The size sort: the same order as a stable comparison sort by size, for
// sizes that differ in any byte (up to the highest), ties and no keys.
#include "duplicates/size_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace kelvaro::engine;

namespace {

std::vector<SizeKey> keysOf(const std::vector<uint64_t>& sizes) {
    std::vector<SizeKey> keys;
    for (uint64_t i = 0; i < sizes.size(); ++i) keys.push_back({sizes[i], i});
    return keys;
}

void expectStableSizeOrder(const std::vector<uint64_t>& sizes) {
    std::vector<SizeKey> got = keysOf(sizes);
    std::vector<SizeKey> want = got;
    sortBySize(got);
    std::stable_sort(want.begin(), want.end(), [](const SizeKey& a, const SizeKey& b) { return a.size < b.size; });
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].size, want[i].size) << i;
        EXPECT_EQ(got[i].index, want[i].index) << i;
    }
}

}  // namespace

TEST(SizeSort, MatchesAStableSortBySize) {
    const std::vector<std::vector<uint64_t>> cases = {
        {},
        {5},
        {7, 7, 7},
        {3, 1, 2, 1, 3},
        {1ull << 40, 1, (1ull << 40) + 1, 1, 1ull << 40},  // bytes in the middle all equal
        {UINT64_MAX, 0, UINT64_MAX - 1, 1ull << 63, 256, 255},
    };
    for (const auto& sizes : cases) expectStableSizeOrder(sizes);

    std::mt19937_64 random(11);
    std::vector<uint64_t> many;
    for (int i = 0; i < 50000; ++i) many.push_back(random() % 3 == 0 ? 4096 : random() % (1u << 20));
    expectStableSizeOrder(many);
}
