// What the review sheet shows of a delete: the lines of its explanation box,
// and of a bulk selection's plan its counts and the folders its copies come
// from with their labels and shares.
#pragma once

#include "bulkplan.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// One line of the review sheet's explanation box: its text and its tone,
// "" (the ordinary ink), "amber" or "secondary".
struct ReviewLine {
    Q_GADGET
    QML_VALUE_TYPE(reviewLine)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString tone MEMBER tone)
public:
    QString text;
    QString tone;
    bool operator==(const ReviewLine&) const = default;
};

// One folder the plan's copies come from.
struct PlanLocationFace {
    Q_GADGET
    QML_VALUE_TYPE(planLocationFace)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(double bytes MEMBER bytes)
public:
    QString key;
    // "(this folder)", the path below the plan's base, or from the home
    // folder.
    QString label;
    // "12 · 1.2 MB".
    QString countText;
    double bytes = 0;
    bool operator==(const PlanLocationFace&) const = default;
};

struct DeletePlanFace {
    Q_GADGET
    QML_VALUE_TYPE(deletePlanFace)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(double groups MEMBER groups)
    Q_PROPERTY(double files MEMBER files)
    Q_PROPERTY(double bytes MEMBER bytes)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QVariantList locations MEMBER locations)
    Q_PROPERTY(double largestBytes MEMBER largestBytes)
public:
    // A bulk selection has its plan in.
    bool shown = false;
    double groups = 0;
    double files = 0;
    double bytes = 0;
    // "LOCATIONS" or "LOCATIONS · IN ~/Photos".
    QString caption;
    // PlanLocationFace values, as the engine listed them.
    QVariantList locations;
    // The largest location's bytes: the scale of their bars.
    double largestBytes = 0;
    bool operator==(const DeletePlanFace&) const = default;
};

// The lines of the review's explanation box that apply, in order.
QList<ReviewLine> reviewLines(bool planShown, std::uint64_t groups, std::uint64_t locked, std::uint64_t untouched,
                              std::int64_t handPicked, const QLocale& locale = QLocale());

// The face of `plan` (none: nothing shown).
DeletePlanFace deletePlanFace(const std::optional<BulkPlan>& plan, const QString& home,
                              const QLocale& locale = QLocale());

}  // namespace kelvaro::app
