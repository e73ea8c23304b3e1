// The effective appearance: colour scheme and the accessibility switches the
// kit draws by.
#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

namespace orvia {

// The colour scheme is decided in this order:
//   1. the application's own choice, `preferredScheme` ("light" or "dark";
//      empty, the default, follows the system);
//   2. the desktop portal's "color-scheme" (org.freedesktop.appearance over
//      D-Bus) when it states a preference;
//   3. the lightness of the application palette's window colour.
// The reduce-motion, reduce-transparency and increased-contrast switches are
// kit settings, all false by default; the application and tests set them.
//
// Thread rule: main thread only.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString colorScheme READ colorScheme NOTIFY colorSchemeChanged FINAL)
    Q_PROPERTY(bool isDark READ isDark NOTIFY colorSchemeChanged FINAL)
    Q_PROPERTY(QString systemScheme READ systemScheme NOTIFY colorSchemeChanged FINAL)
    Q_PROPERTY(
        QString preferredScheme READ preferredScheme WRITE setPreferredScheme NOTIFY preferredSchemeChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency WRITE setReduceTransparency NOTIFY
                   reduceTransparencyChanged FINAL)
    Q_PROPERTY(
        bool increasedContrast READ increasedContrast WRITE setIncreasedContrast NOTIFY increasedContrastChanged FINAL)

public:
    // The portal's values: 0 no preference, 1 prefer dark, 2 prefer light.
    enum PortalScheme { PortalNoPreference = 0, PortalPreferDark = 1, PortalPreferLight = 2 };
    Q_ENUM(PortalScheme)

    static Appearance& instance();
    static Appearance* create(QQmlEngine*, QJSEngine*);

    // "light" or "dark".
    QString colorScheme() const;
    bool isDark() const { return colorScheme() == QLatin1String("dark"); }
    // The scheme the system asks for, ignoring the application's choice.
    QString systemScheme() const;

    QString preferredScheme() const { return m_preferred; }
    // Anything but "light" or "dark" means "follow the system".
    void setPreferredScheme(const QString& scheme);

    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    bool reduceTransparency() const { return m_reduceTransparency; }
    void setReduceTransparency(bool on);
    bool increasedContrast() const { return m_increasedContrast; }
    void setIncreasedContrast(bool on);

    // What the portal last said; the D-Bus listener and tests set it.
    void setPortalScheme(int value);
    int portalScheme() const { return m_portal; }

    // The portal's value out of a D-Bus reply, which wraps it in one or two
    // variants depending on the portal's version; 0 when it is not a number.
    static int portalSchemeFromReply(const QVariant& reply);

    // Starts asking the desktop portal (once; nothing happens without a
    // session bus). The application calls it at start; tests do not.
    void watchPortal();

signals:
    void colorSchemeChanged();
    void preferredSchemeChanged();
    void reduceMotionChanged();
    void reduceTransparencyChanged();
    void increasedContrastChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    explicit Appearance(QObject* parent);
    void recompute();

    QString m_preferred;
    QString m_effective;
    QString m_system;  // systemScheme() when colorSchemeChanged was last emitted
    int m_portal = PortalNoPreference;
    bool m_reduceMotion = false;
    bool m_reduceTransparency = false;
    bool m_increasedContrast = false;
    bool m_watching = false;
};

}  // namespace orvia
