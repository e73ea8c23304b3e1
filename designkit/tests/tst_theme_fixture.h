// A theme store over its own settings file in a temporary folder, started
// and restarted like the program would be.
#pragma once

#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "apptheme.h"
#include "userdefaults.h"

namespace orvia::testing {

class ThemeFixture {
public:
    ThemeFixture() : m_defaults(std::make_unique<UserDefaults>(nullptr)) {
        m_defaults->setStorageFile(m_dir.filePath(QStringLiteral("settings.json")));
    }

    UserDefaults& defaults() { return *m_defaults; }
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // A new start of the program: a fresh store over the same settings.
    AppTheme& start() {
        m_theme = std::make_unique<AppTheme>(*m_defaults);
        return *m_theme;
    }
    AppTheme& theme() { return *m_theme; }

    void set(const char* key, const QVariant& value) { m_defaults->setValue(QLatin1String(key), value); }
    QVariant get(const char* key) const { return m_defaults->value(QLatin1String(key)); }
    bool has(const char* key) const { return m_defaults->contains(QLatin1String(key)); }
    void remove(const char* key) { m_defaults->remove(QLatin1String(key)); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<AppTheme> m_theme;
};

inline QStringList profileNames(const QList<ThemeProfile>& profiles) {
    QStringList names;
    for (const auto& p : profiles) names << p.name;
    return names;
}

inline const QStringList& builtInNames() {
    static const QStringList names{"Obsidian",      "Liquid Aurora", "Orvia Default", "Zuved Slate",
                                   "Amber Command", "Sage Terminal", "Indigo Night"};
    return names;
}

}  // namespace orvia::testing
