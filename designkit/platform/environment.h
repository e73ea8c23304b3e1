// Environment values handed down the item tree: what an item writes, every
// item inside it reads, unless a nearer item writes the same value.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace orvia {

// Attached to any item (or window) as `Environment`. Writing a value on an
// item, either through a named property (`Environment.instrumentStyle: true`,
// `write("key", v)`) or the generic map (`Environment.overrides:
// ({ resultsNarrow: true })`), makes it the value for that item and everything
// inside it; the nearest writer wins key by key. On one item a named write
// wins over the same key in `overrides`; assigning undefined to a named
// property (or `unwrite`) takes the write back. Reading (`Environment.instrumentStyle`,
// `Environment.values.resultsNarrow`, `Environment.value("key")`) gives the
// resolved value, or the key's default when nobody wrote it.
//
// Parents are followed through parentItem, from a window's content item to
// the window, and otherwise through the QObject parent. Reparenting any item
// between a reader and its nearest writer re-resolves the reader. Popups move
// their content into the window's overlay: set their values explicitly.
//
// Keys and their defaults:
//   colorScheme          "light"/"dark"; default: the effective scheme of
//                        Appearance
//   colorSchemeContrast  "standard"/"increased"; default: from Appearance
//   instrumentStyle      bool, false
//   resultsNarrow        bool, false
//   glassContrast, glassWidgetStyle, readingSurfaceStyle, theme:
//                        whatever their owners put in; defaults registered
//                        with registerDefault (none: an invalid value)
class Environment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Environment is an attached property")
    QML_ATTACHED(orvia::Environment)
    Q_PROPERTY(QVariantMap overrides READ overrides WRITE setOverrides NOTIFY overridesChanged FINAL)
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged FINAL)

#define ORVIA_ENVIRONMENT_VALUE(Type, name, Setter, Reset)                               \
    Q_PROPERTY(Type name READ name WRITE Setter RESET Reset NOTIFY valuesChanged FINAL)  \
public:                                                                                  \
    Type name() const { return value(QStringLiteral(#name)).value<Type>(); }             \
    void Setter(const Type& v) { write(QStringLiteral(#name), QVariant::fromValue(v)); } \
    void Reset() { unwrite(QStringLiteral(#name)); }                                     \
                                                                                         \
private:

    ORVIA_ENVIRONMENT_VALUE(QString, colorScheme, setColorScheme, resetColorScheme)
    ORVIA_ENVIRONMENT_VALUE(QString, colorSchemeContrast, setColorSchemeContrast, resetColorSchemeContrast)
    ORVIA_ENVIRONMENT_VALUE(bool, instrumentStyle, setInstrumentStyle, resetInstrumentStyle)
    ORVIA_ENVIRONMENT_VALUE(bool, resultsNarrow, setResultsNarrow, resetResultsNarrow)
    ORVIA_ENVIRONMENT_VALUE(QVariant, glassContrast, setGlassContrast, resetGlassContrast)
    ORVIA_ENVIRONMENT_VALUE(QVariant, glassWidgetStyle, setGlassWidgetStyle, resetGlassWidgetStyle)
    ORVIA_ENVIRONMENT_VALUE(QVariant, readingSurfaceStyle, setReadingSurfaceStyle, resetReadingSurfaceStyle)
    ORVIA_ENVIRONMENT_VALUE(QVariant, theme, setTheme, resetTheme)
#undef ORVIA_ENVIRONMENT_VALUE

public:
    explicit Environment(QObject* target);
    ~Environment() override;

    static Environment* qmlAttachedProperties(QObject* target);
    // The attached object of `target`, made when `create` is true.
    static Environment* of(QObject* target, bool create = true);

    // The default of a key nobody wrote. colorScheme and colorSchemeContrast
    // have built-in defaults from Appearance and cannot be replaced.
    static void registerDefault(const QString& key, const QVariant& value);
    // A default made on first read, for owners that should not be built
    // before anything asks for them (the shared theme). Read only while no
    // default is registered for the key.
    static void registerDefaultProvider(const QString& key, std::function<QVariant()> provider);

    QVariantMap overrides() const { return m_overrides; }
    void setOverrides(const QVariantMap& overrides);
    QVariantMap values() const { return m_values; }

    Q_INVOKABLE QVariant value(const QString& key) const;
    Q_INVOKABLE bool isWritten(const QString& key) const { return m_writes.contains(key) || m_overrides.contains(key); }
    Q_INVOKABLE void write(const QString& key, const QVariant& value);
    Q_INVOKABLE void unwrite(const QString& key);

    // The nearest environment above this one, if any (for tests).
    Environment* parentEnvironment() const { return m_parent; }

signals:
    void overridesChanged();
    void valuesChanged();

private:
    static QObject* parentOf(QObject* o);
    void reattach();
    void resolve();
    QVariantMap computeValues() const;
    void notifyDescendants(QObject* o);

    QObject* m_target;
    QVariantMap m_overrides;  // the generic map written on this item
    QVariantMap m_writes;     // single keys written on this item
    QVariantMap m_inherited;  // what the parent chain resolves to
    QVariantMap m_values;     // defaults, then inherited, overrides, writes
    QPointer<Environment> m_parent;
    QList<QMetaObject::Connection> m_watches;
};

}  // namespace orvia
