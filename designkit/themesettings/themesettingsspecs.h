// The catalogue entries of the phone theme editor and its reveal slider.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& mobileThemeSettingsSpecs();  // editor, card stack, reveal slider (tint, glow)

}  // namespace orvia
