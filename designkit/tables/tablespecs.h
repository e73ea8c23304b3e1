// The catalogue entry of the themed table's files.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& themedTableSpecs();  // ThemedTable

}  // namespace orvia
