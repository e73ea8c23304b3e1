// The catalogue entries of the ambient backdrops.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& ambientBackdropSpecs();  // OrviaBackdrop, AnimatedGradient, GridPattern
const QList<ComponentSpec>& screensaverSpecs();      // the three scenes and OrviaScreensaver

}  // namespace orvia
