/*
 * Builds the one-group level for QML: reads each item's "value", adds up the values of the items
 * it keeps, and in sorted mode drops items whose value is not positive and orders the rest largest
 * first.
 */
#include "spacemapgroups.h"

#include <algorithm>

namespace orvia {

QVariantList SpaceMapGroups::level(const QVariantList& items, const QString& id, const QString& label, bool sorted) {
    QVariantList kept;
    double sum = 0;
    for (const QVariant& v : items) {
        // A missing or non-numeric "value" reads as 0, so sorted mode drops that item while
        // unsorted mode keeps it and adds nothing to the sum; NaN also fails the test below.
        const double value = v.toMap().value(QStringLiteral("value")).toDouble();
        if (!sorted) {
            sum += value;
            kept << v;
        } else if (value > 0) {
            sum += value;
            kept << v;
        }
    }
    if (sorted) {
        std::stable_sort(kept.begin(), kept.end(), [](const QVariant& a, const QVariant& b) {
            return a.toMap().value(QStringLiteral("value")).toDouble() >
                   b.toMap().value(QStringLiteral("value")).toDouble();
        });
    }
    return {QVariantMap{{QStringLiteral("id"), id},
                        {QStringLiteral("label"), label},
                        {QStringLiteral("size"), sum},
                        {QStringLiteral("items"), kept}}};
}

}  // namespace orvia
