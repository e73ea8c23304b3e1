// The behaviour of the phone theme editor's Wallpaper card: the library's
// slides, which tile is selected, the slideshow switch, the interval choice,
// the dim value's spoken text and the photo import.
#pragma once

#include <QFutureWatcher>

#include <array>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace wallpaper {
struct IntervalChoice {
    const char* label;
    double seconds;
};
// "1 minute" 60, "5 minutes" 300, "15 minutes" 900, "1 hour" 3600.
const std::array<IntervalChoice, 4>& intervalChoices();
// The choice nearest to `seconds` (the earlier on a tie; 0 for NaN).
int nearestIntervalChoice(double seconds);
// "35 percent" for 0.355: the integer part of dim × 100.
QString dimSpokenValue(double dim);
}  // namespace wallpaper

// Reads and writes the shared theme's wallpaper settings.
class MobileWallpaperCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList slides READ slides NOTIFY slidesChanged FINAL)
    Q_PROPERTY(bool noneSelected READ isNoneSelected NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool slideshowOn READ isSlideshowOn WRITE setSlideshowOn NOTIFY selectionChanged FINAL)
    // The path of the selected slide tile; "" when none is.
    Q_PROPERTY(QString selectedSlide READ selectedSlide NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QStringList intervalLabels READ intervalLabels CONSTANT FINAL)
    Q_PROPERTY(int intervalIndex READ intervalIndex WRITE setIntervalIndex NOTIFY intervalChanged FINAL)
    Q_PROPERTY(QString dimSpokenValue READ dimSpokenValue NOTIFY dimChanged FINAL)
    Q_PROPERTY(bool importing READ isImporting NOTIFY importingChanged FINAL)
    // "" when the last import did not fail.
    Q_PROPERTY(QString importError READ importError NOTIFY importErrorChanged FINAL)

public:
    explicit MobileWallpaperCardModel(QObject* parent = nullptr);

    QStringList slides() const { return m_slides; }
    bool isNoneSelected() const;
    bool isSlideshowOn() const;
    void setSlideshowOn(bool on);
    QString selectedSlide() const;
    QStringList intervalLabels() const;
    int intervalIndex() const;
    void setIntervalIndex(int index);
    QString dimSpokenValue() const;
    bool isImporting() const { return m_importing; }
    QString importError() const { return m_importError; }

    // Lists the library again (off the GUI thread); `slidesChanged` follows.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void chooseNone();
    Q_INVOKABLE void chooseSlide(const QString& path);
    Q_INVOKABLE static QString displayName(const QString& path);
    // Copies the picked file into the library (read and written off the GUI
    // thread); on success reloads the slides and makes it the wallpaper.
    Q_INVOKABLE void importFile(const QString& source);

signals:
    void slidesChanged();
    void selectionChanged();
    void intervalChanged();
    void dimChanged();
    void importingChanged();
    void importErrorChanged();
    // An import ended, well or not.
    void importFinished();

private:
    void setImporting(bool on);
    void setImportError(const QString& text);

    QStringList m_slides;
    bool m_importing = false;
    QString m_importError;
    QFutureWatcher<QStringList> m_listing;
};

}  // namespace orvia
