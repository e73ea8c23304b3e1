// Which colour scheme the windows of the program use, from the stored
// appearance and window surface and the desktop; follows all three live.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// The scheme the user's settings ask for: the instrument surface (2) is
// always dark; otherwise "colorScheme" 1 is light, 2 dark, anything else
// none (follow the desktop). Texts are "light" and "dark".
std::optional<QString> preferredScheme(qint64 surface, qint64 colorScheme);

// The scheme of every window of the program, main windows and Settings
// alike: the one the settings name, else the desktop's, so "System" never
// shows a dark main window beside a light Settings window.
QString windowScheme(qint64 surface, qint64 colorScheme, const QString& systemScheme);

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
    // The scheme of every window: "light" or "dark".
    Q_PROPERTY(QString scheme READ scheme NOTIFY changed FINAL)

public:
    explicit WindowScheme(QObject* parent = nullptr);

    int surface() const;
    bool instrument() const { return surface() == 2; }
    QString scheme() const;

signals:
    void changed();
};

}  // namespace kelvaro::app
