// The catalogue entries of the phone-style glass files.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& mobileControlSpecs();      // sheet panel, rows, icon controls, fields, card
const QList<ComponentSpec>& mobileShellSpecs();        // shell top bar, cards, rows
const QList<ComponentSpec>& mobileNavigationSpecs();   // tab bar, segmented, banner, dots, chips, toggle row
const QList<ComponentSpec>& mobilePhotoHeaderSpecs();  // GlassPhotoHeader on the storefront mock
const QList<ComponentSpec>& mobileMotionSpecs();       // shrink tab bar, scroll reader, bloom menu, banner host
const QList<ComponentSpec>& mobileRecipeSpecs();       // the three recipe screens

}  // namespace orvia
