// The catalogue entries of the glass family, one list per component file.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& glassContrastSpecs();      // GlassContrast, widget style, ink, readable text
const QList<ComponentSpec>& statusViewSpecs();         // DS, ThemeScale, PillBadge, StatusDot, SectionHeader, GlassCard
const QList<ComponentSpec>& glassActionTileSpecs();    // GlassActionTile
const QList<ComponentSpec>& orviaButtonSpecs();        // OrviaButton, roles, themed, shimmer, scroll button
const QList<ComponentSpec>& clearGlassSpecs();         // ClearGlassButton
const QList<ComponentSpec>& glassFieldSpecs();         // GlassTextField
const QList<ComponentSpec>& surfaceComponentSpecs();   // panel backgrounds, themed fills, group box
const QList<ComponentSpec>& glassSurfaceSpecs();       // GlassSlab, Floater, GlassWell, GlassIsland
const QList<ComponentSpec>& glassIslandWidgetSpecs();  // GlassCircleTile, GlassSliderIsland, GlassStatusRow
const QList<ComponentSpec>& liquidGlassSpecs();        // LiquidGlass, variants, GlassGroup, adapters
const QList<ComponentSpec>& readingSurfaceSpecs();     // ReadingSurface, PaperSurface, PaperCanvas
const QList<ComponentSpec>& controlSurfaceSpecs();     // ControlSlab, ControlTile, GlassNavRow, GlassTogglePill
const QList<ComponentSpec>& glassModalSpecs();         // GlassModal, GlassModalCard

}  // namespace orvia
