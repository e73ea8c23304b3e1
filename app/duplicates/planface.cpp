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

QList<ReviewLine> reviewLines(bool planShown, std::uint64_t groups, std::uint64_t locked, std::uint64_t untouched,
                              std::int64_t handPicked, const QLocale& locale) {
    QList<ReviewLine> lines;
    auto line = [&lines](const QString& text, const QString& tone) { lines << ReviewLine{text, tone}; };
    if (planShown) {
        line(QStringLiteral("Copies are deleted from ") + orvia::groupedCount(quint64(groups), locale) +
                 (groups == 1 ? QStringLiteral(" group") : QStringLiteral(" groups")) +
                 QStringLiteral(". The copy marked KEEP in each group is kept."),
             QString());
        if (locked != 0)
            line(orvia::groupedCount(quint64(locked), locale) +
                     (locked == 1 ? QStringLiteral(" protected copy is kept regardless.")
                                  : QStringLiteral(" protected copies are kept regardless.")),
                 QStringLiteral("amber"));
        if (untouched >= 1)
            line(orvia::groupedCount(quint64(untouched), locale) +
                     (untouched == 1
                          ? QStringLiteral(" matching group has no copies to delete under the keep rules.")
                          : QStringLiteral(" matching groups have no copies to delete under the keep rules.")),
                 QStringLiteral("secondary"));
    }
    if (handPicked > 0)
        line(QStringLiteral("Plus ") + orvia::groupedCount(qint64(handPicked), locale) +
                 (handPicked == 1 ? QStringLiteral(" copy") : QStringLiteral(" copies")) +
                 QStringLiteral(" ticked by hand."),
             QString());
    return lines;
}

}  // namespace kelvaro::app
