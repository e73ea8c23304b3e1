// Trees of about 100,000 leaves for the benchmark and the shots: one flat
// level, 250 folders of 400, and six levels deep, shown as a host shows an
// opened folder (the root's children as the level).
#pragma once

#include "spacemapsource.h"

#include <memory>

namespace orvia::spacemap {

enum class LargeTree { Flat = 0, Folders = 1, Deep = 2 };

SpaceItem largeSampleTree(LargeTree kind);
// A source over the tree's top level; it owns the tree.
std::shared_ptr<SpaceMapSource> largeSampleSource(LargeTree kind);

}  // namespace orvia::spacemap
