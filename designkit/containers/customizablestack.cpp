#include "customizablestack.h"

#include "userdefaults.h"

#include <QSet>

#include <cmath>

namespace orvia {

namespace stack {

namespace {
QStringList filtered(const QStringList& order, const QStringList& hidden, const QStringList& unavailable,
                     bool wantHidden) {
    const QSet<QString> hiddenSet(hidden.begin(), hidden.end());
    const QSet<QString> unavailableSet(unavailable.begin(), unavailable.end());
    QStringList out;
    for (const QString& id : order) {
        if (unavailableSet.contains(id)) continue;
        if (hiddenSet.contains(id) == wantHidden) out.append(id);
    }
    return out;
}
}  // namespace

QStringList visibleBlocks(const QStringList& order, const QStringList& hidden, const QStringList& unavailable) {
    return filtered(order, hidden, unavailable, false);
}

QStringList hiddenChips(const QStringList& order, const QStringList& hidden, const QStringList& unavailable) {
    return filtered(order, hidden, unavailable, true);
}

QStringList moveBlock(const QStringList& order, const QString& dragging, const QString& target) {
    if (dragging.isEmpty() || dragging == target) return order;
    const qsizetype from = order.indexOf(dragging);
    const qsizetype to = order.indexOf(target);
    if (from < 0 || to < 0) return order;
    QStringList moved = order;
    moved.move(from, to);
    return moved;
}

double outlineRadius(double scaleBase, double scaleRatio) {
    const double v = scaleBase * std::pow(scaleRatio, -0.5);
    return v < 8 ? std::round(v * 4) / 4 : std::round(v * 2) / 2;
}

bool isStringArray(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QStringList) return true;
    if (stored.typeId() != QMetaType::QVariantList) return false;
    for (const QVariant& v : stored.toList()) {
        if (v.typeId() != QMetaType::QString) return false;
    }
    return true;
}

namespace {
QStringList knownIds(const QVariant& stored, const QStringList& allIds) {
    QStringList out;
    if (!isStringArray(stored)) return out;
    for (const QString& id : stored.toStringList()) {
        if (allIds.contains(id) && !out.contains(id)) out.append(id);
    }
    return out;
}
}  // namespace

QStringList loadOrder(const QVariant& stored, const QStringList& allIds) {
    QStringList order = knownIds(stored, allIds);
    for (const QString& id : allIds) {
        if (!order.contains(id)) order.append(id);
    }
    return order;
}

QStringList loadHidden(const QVariant& stored, const QStringList& allIds) { return knownIds(stored, allIds); }

}  // namespace stack

QVariantMap CustomizableLayout::readLayout(const QString& storageKey, const QStringList& allIds) {
    const UserDefaults& defaults = UserDefaults::standard();
    return {
        {QStringLiteral("order"), stack::loadOrder(defaults.value(storageKey + QStringLiteral(".order")), allIds)},
        {QStringLiteral("hidden"), stack::loadHidden(defaults.value(storageKey + QStringLiteral(".hidden")), allIds)},
    };
}

void CustomizableLayout::saveLayout(const QString& storageKey, const QStringList& order, const QStringList& hidden) {
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setValue(storageKey + QStringLiteral(".order"), order);
    defaults.setValue(storageKey + QStringLiteral(".hidden"), hidden);
}

void CustomizableLayout::resetCustomizableLayout(const QString& storageKey) {
    UserDefaults& defaults = UserDefaults::standard();
    defaults.remove(storageKey + QStringLiteral(".order"));
    defaults.remove(storageKey + QStringLiteral(".hidden"));
}

}  // namespace orvia
