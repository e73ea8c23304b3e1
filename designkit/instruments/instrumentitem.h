// The base of the instruments drawn in C++: a painted item that follows the
// colour-scheme contrast and scheme of its place in the item tree and the
// reduce-motion switch, and repaints when they change.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

class Environment;

class InstrumentItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Increased contrast at this item (from the environment): decoration
    // (glow, halos, ghosts) goes, what carries meaning gets stronger.
    Q_PROPERTY(bool increasedContrast READ increasedContrast NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(bool dark READ isDark NOTIFY appearanceChanged FINAL)

public:
    explicit InstrumentItem(QQuickItem* parent = nullptr);

    bool increasedContrast() const;
    bool isDark() const;
    bool reduceMotion() const;
    // The device pixel ratio of the window the item is in (1 without one).
    double devicePixelRatio() const;

signals:
    void appearanceChanged();

protected:
    // Sets the item's accessibility role, name and value text (the
    // description) on its attached `Accessible`. The attached object is
    // made once, on the first call while the item's QML context is sound
    // (subclasses call this from componentComplete), and written directly
    // afterwards: a later lookup by name could run while the item's tree is
    // being torn down. Does nothing for an item made outside QML.
    void setAccessible(QAccessible::Role role, const QString& name, const QString& value);

    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QPointer<Environment> m_environment;
    QPointer<QObject> m_accessible;
    bool m_accessibleLookedUp = false;
};

}  // namespace orvia
