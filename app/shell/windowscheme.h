// Which colour scheme each kind of window uses, from the stored appearance
// and window surface; follows both keys live.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelvaro::app {

// The scheme the user's settings ask for: the instrument surface (2) is
// always dark; otherwise "colorScheme" 1 is light, 2 dark, anything else
// none (follow the desktop). Texts are "light" and "dark".
std::optional<QString> preferredScheme(qint64 surface, qint64 colorScheme);

// Main windows are dark where the settings name no scheme; the Settings
// window follows the desktop there.
QString mainWindowScheme(qint64 surface, qint64 colorScheme);
QString settingsWindowScheme(qint64 surface, qint64 colorScheme, const QString& systemScheme);

// The stored "surface" as a window draws it: 2 instrument, 1 solid, any
// other value glass (0).
int effectiveSurface(qint64 stored);

class WindowScheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The stored "surface" drawn as 0 glass, 1 solid or 2 instrument.
    Q_PROPERTY(int surface READ surface NOTIFY changed FINAL)
    Q_PROPERTY(bool instrument READ instrument NOTIFY changed FINAL)
    Q_PROPERTY(QString mainScheme READ mainScheme NOTIFY changed FINAL)
    Q_PROPERTY(QString settingsScheme READ settingsScheme NOTIFY changed FINAL)

public:
    explicit WindowScheme(QObject* parent = nullptr);

    int surface() const;
    bool instrument() const { return surface() == 2; }
    QString mainScheme() const;
    QString settingsScheme() const;

signals:
    void changed();
};

}  // namespace kelvaro::app
