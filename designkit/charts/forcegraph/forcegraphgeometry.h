// Vertex arrays of a force-graph frame for the scene graph: edges as
// triangle strips with a one-pixel alpha fringe (vertex colours, the
// gradient colour of each vertex's projection on a→b), discs as quads for
// the disc material. Built on the GUI thread; the item only swaps them in.
#pragma once

#include "forcegraphrender.h"

#include <cstdint>
#include <vector>

namespace orvia::forcegraph {

// The layout of QSGGeometry::ColoredPoint2D: premultiplied colour bytes.
struct EdgeVertex {
    float x, y;
    unsigned char r, g, b, a;
};

// Position, offset from the centre, (radius, rim width, kind, device pixel),
// premultiplied colour.
struct DiscVertex {
    float x, y;
    float lx, ly;
    float radius, rim, kind, pixel;
    float r, g, b, a;
};

struct FrameGeometry {
    std::vector<EdgeVertex> edgeVertices;
    std::vector<std::uint32_t> edgeIndices;
    std::vector<DiscVertex> particleVertices;  // four per disc
    std::vector<DiscVertex> nodeVertices;
};

// Segments of a curve: as many straight pieces as keep it within a fifth of
// a device pixel (`pixel` points) of the true curve, 2 to 32.
int curveSegments(const Curve& c, double pixel = 1);
void buildGeometry(const DisplayList& list, double devicePixelRatio, FrameGeometry& out);

}  // namespace orvia::forcegraph
