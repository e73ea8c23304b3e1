// The catalogue entries of the charts, one list per chart file.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& sparklineSpecs();          // ThemedSparkline
const QList<ComponentSpec>& donutSpecs();              // ThemedDonut
const QList<ComponentSpec>& barListSpecs();            // ThemedBarList
const QList<ComponentSpec>& heatmapSpecs();            // ThemedHeatmap
const QList<ComponentSpec>& calendarHeatmapSpecs();    // ThemedCalendarHeatmap
const QList<ComponentSpec>& stackedBarsSpecs();        // ThemedStackedBars
const QList<ComponentSpec>& radialGraphSpecs();        // ThemedRadialGraph
const QList<ComponentSpec>& forceGraphSpecs();         // ThemedForceGraph
const QList<ComponentSpec>& galleryAndCyclingSpecs();  // ThemedChartGallery, chartColorCycling()

}  // namespace orvia
