#include "planface.h"

#include "duplicatetexts.h"
#include "formatters.h"

#include <algorithm>

namespace kelvaro::app {

DeletePlanFace deletePlanFace(const std::optional<BulkPlan>& plan, const QString& home, const QLocale& locale) {
    DeletePlanFace face;
    if (!plan) return face;
    face.shown = true;
    face.groups = double(plan->groups);
    face.files = double(plan->files);
    face.bytes = double(plan->bytes);
    face.caption = duptexts::locationsCaption(plan->from.base, home);
    for (const Facet& f : plan->from.facets) {
        PlanLocationFace location;
        location.key = f.key;
        location.label = duptexts::locationLabel(f.key, plan->from.base, home);
        location.countText = orvia::groupedCount(qint64(f.count), locale) + QStringLiteral(" · ") +
                             orvia::byteCountText(f.bytes, locale);
        location.bytes = double(f.bytes);
        face.largestBytes = std::max(face.largestBytes, location.bytes);
        face.locations << QVariant::fromValue(location);
    }
    return face;
}

}  // namespace kelvaro::app
