// The customizable stack's rules: which blocks show, the live move of a
// drag, the outline's radius, and the stored layout of the persisted stack.
// Blocks are named by their `persistID` throughout.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace stack {
// Members of `order` not hidden and available, in order.
QStringList visibleBlocks(const QStringList& order, const QStringList& hidden, const QStringList& unavailable);
// Members of `order` hidden and available, in order.
QStringList hiddenChips(const QStringList& order, const QStringList& hidden, const QStringList& unavailable);
// A drag entering `target`'s row: `dragging` takes the target's index, the
// blocks between shift one place towards where it was. Unchanged when
// nothing is dragged, the target is the dragged block, or either is not in
// `order`.
QStringList moveBlock(const QStringList& order, const QString& dragging, const QString& target);
// Step −1 of the proportional scale, rounded to 0.25 below 8, else to 0.5.
double outlineRadius(double scaleBase, double scaleRatio);
// A stored array counts only when every element is a string.
bool isStringArray(const QVariant& stored);
// The stored order mapped onto the known blocks (unknown and repeated ids
// dropped), the missing blocks appended in declaration order.
QStringList loadOrder(const QVariant& stored, const QStringList& allIds);
// The stored hidden set, unknown ids dropped.
QStringList loadHidden(const QVariant& stored, const QStringList& allIds);
}  // namespace stack

// The stack's rules for QML, and the stored layouts under a storage key
// (key + ".order", key + ".hidden", arrays of block ids).
class CustomizableLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CustomizableLayout(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QStringList visibleBlocks(const QStringList& order, const QStringList& hidden,
                                                 const QStringList& unavailable) {
        return stack::visibleBlocks(order, hidden, unavailable);
    }
    Q_INVOKABLE static QStringList hiddenChips(const QStringList& order, const QStringList& hidden,
                                               const QStringList& unavailable) {
        return stack::hiddenChips(order, hidden, unavailable);
    }
    Q_INVOKABLE static QStringList moveBlock(const QStringList& order, const QString& dragging, const QString& target) {
        return stack::moveBlock(order, dragging, target);
    }
    Q_INVOKABLE static double outlineRadius(double scaleBase, double scaleRatio) {
        return stack::outlineRadius(scaleBase, scaleRatio);
    }
    // { order, hidden } as stored under `storageKey` for the blocks `allIds`.
    Q_INVOKABLE static QVariantMap readLayout(const QString& storageKey, const QStringList& allIds);
    // Writes both keys, the order first.
    Q_INVOKABLE static void saveLayout(const QString& storageKey, const QStringList& order, const QStringList& hidden);
    // Removes both keys; a stack on screen writes them again at its next change.
    Q_INVOKABLE static void resetCustomizableLayout(const QString& storageKey);
};

}  // namespace orvia
