// The preferences the Settings window edits, each read from and written to
// its own user-defaults key, with the choice tables of its pickers.
#pragma once

#include "choicelist.h"
#include "storedvalues.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// The Settings window's own pickers, in the order they are shown; the scan
// options' pickers are the ones the scan setup form shows (ScanChoices).
const ChoiceList& colorSchemeChoices();
const ChoiceList& surfaceChoices();

// Every property reads its key each time: the stored value when it has the
// property's type, else the default. A setter writes the key at once, even
// to the default, and nothing is written at creation, so a key stays absent
// until the user changes that setting. The `…Index` properties give the row
// of the stored value in its picker, -1 when no row holds it (the value
// stays in force; the picker shows nothing chosen).
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 defaultMinSize READ defaultMinSize WRITE setDefaultMinSize NOTIFY defaultMinSizeChanged FINAL)
    Q_PROPERTY(bool defaultIncludeHidden READ defaultIncludeHidden WRITE setDefaultIncludeHidden NOTIFY
                   defaultIncludeHiddenChanged FINAL)
    Q_PROPERTY(bool defaultFollowSymlinks READ defaultFollowSymlinks WRITE setDefaultFollowSymlinks NOTIFY
                   defaultFollowSymlinksChanged FINAL)
    Q_PROPERTY(qint64 threadCount READ threadCount WRITE setThreadCount NOTIFY threadCountChanged FINAL)
    Q_PROPERTY(bool deleteToTrash READ deleteToTrash WRITE setDeleteToTrash NOTIFY deleteToTrashChanged FINAL)
    Q_PROPERTY(bool useSHA256 READ useSHA256 WRITE setUseSHA256 NOTIFY useSHA256Changed FINAL)
    Q_PROPERTY(
        bool ignoreBuildOutput READ ignoreBuildOutput WRITE setIgnoreBuildOutput NOTIFY ignoreBuildOutputChanged FINAL)
    Q_PROPERTY(bool skipCredentials READ skipCredentials WRITE setSkipCredentials NOTIFY skipCredentialsChanged FINAL)
    Q_PROPERTY(qint64 colorSchemePreference READ colorSchemePreference WRITE setColorSchemePreference NOTIFY
                   colorSchemePreferenceChanged FINAL)
    Q_PROPERTY(qint64 surfaceStyle READ surfaceStyle WRITE setSurfaceStyle NOTIFY surfaceStyleChanged FINAL)

    Q_PROPERTY(QStringList minimumSizeLabels READ minimumSizeLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList threadLabels READ threadLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList colorSchemeLabels READ colorSchemeLabels CONSTANT FINAL)
    // The surfaces as segments: each a pickerChoice whose value is its row.
    Q_PROPERTY(QVariantList surfaceOptions READ surfaceOptions CONSTANT FINAL)
    Q_PROPERTY(int minimumSizeIndex READ minimumSizeIndex NOTIFY defaultMinSizeChanged FINAL)
    Q_PROPERTY(int threadIndex READ threadIndex NOTIFY threadCountChanged FINAL)
    Q_PROPERTY(int colorSchemeIndex READ colorSchemeIndex NOTIFY colorSchemePreferenceChanged FINAL)
    Q_PROPERTY(int surfaceIndex READ surfaceIndex NOTIFY surfaceStyleChanged FINAL)
    // The engine's credential and key-store names joined by ", ".
    Q_PROPERTY(QString credentialNamesText READ credentialNamesText CONSTANT FINAL)

public:
    explicit SettingsViewModel(QObject* parent = nullptr);

    qint64 defaultMinSize() const;
    void setDefaultMinSize(qint64 v);
    bool defaultIncludeHidden() const;
    void setDefaultIncludeHidden(bool v);
    bool defaultFollowSymlinks() const;
    void setDefaultFollowSymlinks(bool v);
    qint64 threadCount() const;
    void setThreadCount(qint64 v);
    bool deleteToTrash() const;
    void setDeleteToTrash(bool v);
    bool useSHA256() const;
    void setUseSHA256(bool v);
    bool ignoreBuildOutput() const;
    void setIgnoreBuildOutput(bool v);
    bool skipCredentials() const;
    void setSkipCredentials(bool v);
    qint64 colorSchemePreference() const;
    void setColorSchemePreference(qint64 v);
    qint64 surfaceStyle() const;
    void setSurfaceStyle(qint64 v);

    static QStringList minimumSizeLabels();
    static QStringList threadLabels();
    static QStringList colorSchemeLabels();
    static QVariantList surfaceOptions();
    int minimumSizeIndex() const;
    int threadIndex() const;
    int colorSchemeIndex() const;
    int surfaceIndex() const;
    QString credentialNamesText() const;

    // The colour of an accent theme by its raw value, for its swatch.
    Q_INVOKABLE static QColor accentColor(const QString& raw, bool dark);

    // The picker rows' actions: store the value of row `index`.
    Q_INVOKABLE void chooseMinimumSize(int index);
    Q_INVOKABLE void chooseThreads(int index);
    Q_INVOKABLE void chooseColorScheme(int index);
    Q_INVOKABLE void chooseSurface(int index);

signals:
    void defaultMinSizeChanged();
    void defaultIncludeHiddenChanged();
    void defaultFollowSymlinksChanged();
    void threadCountChanged();
    void deleteToTrashChanged();
    void useSHA256Changed();
    void ignoreBuildOutputChanged();
    void skipCredentialsChanged();
    void colorSchemePreferenceChanged();
    void surfaceStyleChanged();

private:
    void onKeyChanged(const QString& key);
    QString m_credentialNames;
};

}  // namespace kelvaro::app
