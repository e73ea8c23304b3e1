// The instruments' catalogue entries, in the catalogue's join order.
#pragma once

#include "componentspec.h"

namespace orvia {

// "SegmentMeter", "InstrumentReadout", "InstrumentCard", "InstrumentListRow".
const QList<ComponentSpec>& instrumentComponentSpecs();
// "GlowTrace".
const QList<ComponentSpec>& glowTraceComponentSpecs();
// "SegmentPartsBar", "CapacityReadouts", "CategoryShareList", "RankedRow",
// "SpaceMapToolbar", "ScanProgressPanel".
const QList<ComponentSpec>& diskSpaceWidgetComponentSpecs();

}  // namespace orvia
