// The catalogue entries of the wallpaper files.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& themeWallpaperSpecs();       // view, gradient, slideshow
const QList<ComponentSpec>& mobileWallpaperCardSpecs();  // MobileWallpaperCard

}  // namespace orvia
