// The catalogue entries of the media files.
#pragma once

#include "componentspec.h"

namespace orvia {

// ThemedMediaCard, then ThemedMediaLightbox (no live preview).
const QList<ComponentSpec>& mediaCardSpecs();
// "ModelPickerSheet + ModelCatalog".
const QList<ComponentSpec>& modelPickerSpecs();

}  // namespace orvia
