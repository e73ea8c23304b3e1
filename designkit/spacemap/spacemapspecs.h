// The space map's catalogue entries: "SpaceMap", "ThemedPackedBubbles",
// "ThemedTreemap", in the catalogue's join order.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& spaceMapComponentSpecs();

}  // namespace orvia
