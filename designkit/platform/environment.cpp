/*
 * Resolves a key-value map for each item by layering defaults, the nearest ancestor environment's
 * resolved values, this item's overrides map and its single-key writes. reattach walks up through
 * parentOf to find the nearest ancestor environment and watches every parentChanged along the way.
 * resolve rebuilds m_values and emits valuesChanged only on a change, and that signal drives
 * resolve in the environments attached below. Appearance changes come in through the constructor's
 * connections, and a new environment walks down so existing descendant environments re-link
 * through it.
 */
#include "environment.h"

#include "appearance.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace orvia {
namespace {

QHash<QString, QVariant>& registeredDefaults() {
    // Built-in defaults; registerDefault inserts into or overwrites this table.
    static QHash<QString, QVariant> defaults{
        {QStringLiteral("instrumentStyle"), false},
        {QStringLiteral("resultsNarrow"), false},
    };
    return defaults;
}

QHash<QString, std::function<QVariant()>>& defaultProviders() {
    static QHash<QString, std::function<QVariant()>> providers;
    return providers;
}

// The environment whose constructor is running: QML records an attached
// object only after its constructor returns, and the readers told about it
// from there must already find it.
thread_local Environment* t_constructing = nullptr;

// The two Appearance keys are inserted after the registered ones. So
// registerDefault("colorScheme", "dark") is overwritten by Appearance's scheme here.
QVariantMap defaultValues() {
    QVariantMap m;
    const auto& d = registeredDefaults();
    for (auto it = d.begin(); it != d.end(); ++it) m.insert(it.key(), it.value());
    const Appearance& a = Appearance::instance();
    m.insert(QStringLiteral("colorScheme"), a.colorScheme());
    m.insert(QStringLiteral("colorSchemeContrast"),
             a.increasedContrast() ? QStringLiteral("increased") : QStringLiteral("standard"));
    return m;
}

}  // namespace

Environment::Environment(QObject* target) : QObject(target), m_target(target) {
    const Appearance* a = &Appearance::instance();
    connect(a, &Appearance::colorSchemeChanged, this, &Environment::resolve);
    connect(a, &Appearance::increasedContrastChanged, this, &Environment::resolve);
    // This environment resolves before the descendants are told, so they find its values ready
    // when they re-link.
    reattach();
    // Readers made before this environment existed still inherit past it.
    Environment* outer = t_constructing;
    // Descendants re-linking call of() on this target before QML has recorded the attached object,
    // so of() finds this one through t_constructing. The previous value is restored rather than
    // cleared, so an enclosing construction stays findable.
    t_constructing = this;
    notifyDescendants(target);
    t_constructing = outer;
}

Environment::~Environment() = default;

void Environment::notifyDescendants(QObject* o) {
    QList<QQuickItem*> children;
    if (auto* item = qobject_cast<QQuickItem*>(o)) children = item->childItems();
    else if (auto* window = qobject_cast<QQuickWindow*>(o)) children << window->contentItem();
    for (QQuickItem* child : children) {
        // Each branch stops at its first environment. That one re-links to this environment, and
        // deeper environments keep following it through valuesChanged.
        if (Environment* env = of(child, false)) env->reattach();
        else notifyDescendants(child);
    }
}

Environment* Environment::qmlAttachedProperties(QObject* target) { return new Environment(target); }

Environment* Environment::of(QObject* target, bool create) {
    if (!target) return nullptr;
    // Lets of() find an environment whose constructor is still running.
    if (t_constructing && t_constructing->m_target == target) return t_constructing;
    return qobject_cast<Environment*>(qmlAttachedPropertiesObject<Environment>(target, create));
}

void Environment::registerDefault(const QString& key, const QVariant& value) {
    registeredDefaults().insert(key, value);
}

void Environment::registerDefaultProvider(const QString& key, std::function<QVariant()> provider) {
    defaultProviders().insert(key, std::move(provider));
}

QObject* Environment::parentOf(QObject* o) {
    if (auto* item = qobject_cast<QQuickItem*>(o)) {
        if (QQuickItem* p = item->parentItem()) return p;
        // A content item has no parent item, so the chain continues at its window. Other items
        // without a parent item fall back to the QObject parent.
        if (item->window() && item->window()->contentItem() == item) return item->window();
    }
    return o->parent();
}

void Environment::reattach() {
    // Dropping the old connections keeps repeated reattach calls from piling up duplicates.
    for (const auto& c : m_watches) disconnect(c);
    m_watches.clear();
    Environment* nearest = nullptr;
    // Watch every link from the target up to the nearest environment: a
    // change of parent anywhere in between changes what this one inherits.
    for (QObject* o = m_target; o; o = parentOf(o)) {
        if (o != m_target) {
            nearest = of(o, false);
            if (nearest) break;
        }
        // Watches the target and each item in between, but not the nearest environment's own item,
        // because the loop breaks before reaching it.
        if (auto* item = qobject_cast<QQuickItem*>(o))
            m_watches << connect(item, &QQuickItem::parentChanged, this, &Environment::reattach);
    }
    m_parent = nearest;
    if (nearest) {
        m_watches << connect(nearest, &Environment::valuesChanged, this, &Environment::resolve);
        // m_parent is a QPointer, so it reads null once the parent is destroyed, and reattach then
        // finds the next one up.
        m_watches << connect(nearest, &QObject::destroyed, this, &Environment::reattach);
    }
    resolve();
}

void Environment::resolve() {
    m_inherited = m_parent ? m_parent->values() : QVariantMap();
    QVariantMap next = computeValues();
    // Unchanged values emit nothing, which stops the propagation down the tree.
    if (next == m_values) return;
    m_values = std::move(next);
    emit valuesChanged();
}

QVariantMap Environment::computeValues() const {
    QVariantMap m = defaultValues();
    // Later layers win: writes over overrides over inherited over defaults. For example, with a
    // parent's instrumentStyle true, overrides {instrumentStyle: false} and no write, the result
    // is false.
    for (const QVariantMap* layer : {&m_inherited, &m_overrides, &m_writes})
        for (auto it = layer->begin(); it != layer->end(); ++it) m.insert(it.key(), it.value());
    return m;
}

QVariant Environment::value(const QString& key) const {
    if (auto it = m_values.find(key); it != m_values.end()) return it.value();
    // Reached for keys registered after the last resolve.
    if (auto it = registeredDefaults().find(key); it != registeredDefaults().end()) return it.value();
    // A provider is used only when the key has no registered default and is not resolved. It is
    // called on every such read, and its result is not stored.
    if (auto it = defaultProviders().find(key); it != defaultProviders().end()) return it.value()();
    return {};
}

void Environment::setOverrides(const QVariantMap& overrides) {
    if (overrides == m_overrides) return;
    m_overrides = overrides;
    emit overridesChanged();
    resolve();
}

void Environment::write(const QString& key, const QVariant& value) {
    // An invalid value, such as undefined from QML, takes the write back instead.
    if (!value.isValid()) {
        unwrite(key);
        return;
    }
    auto it = m_writes.find(key);
    // The type is compared as well, so a value of another type that compares equal (int 1 after
    // double 1.0) still counts as a new write.
    if (it != m_writes.end() && it.value() == value && it.value().metaType() == value.metaType()) return;
    m_writes.insert(key, value);
    resolve();
}

void Environment::unwrite(const QString& key) {
    // Nothing was written under this key, so there is nothing to re-resolve.
    if (m_writes.remove(key) == 0) return;
    resolve();
}

}  // namespace orvia
