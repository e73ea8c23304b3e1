// The catalogue entries of the theme studio's files.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& themeStudioSpecs();  // ThemeStudio, ThemeSettingsView

}  // namespace orvia
