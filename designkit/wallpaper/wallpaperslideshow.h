// The slideshow's rotation: which slide of a folder shows, advanced on the
// kit clock, a fresh listing (and shuffle) at the start of every pass.
#pragma once

#include "kitclock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvia {

// Runs while `active`: lists `folder`, shuffles when asked, shows slide 0 at
// once, then every max(interval, 5) seconds moves one slide on; after the
// last slide it lists the folder again (a new pass) and, if that found
// images, starts over at 0. A change of folder, interval or shuffle restarts
// from a fresh listing. `animated` says whether the last change should
// crossfade (every change but the first of a run).
class SlideshowRotation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged FINAL)
    // Seconds; default 900.
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY intervalChanged FINAL)
    // Default true.
    Q_PROPERTY(bool shuffle READ shuffle WRITE setShuffle NOTIFY shuffleChanged FINAL)
    // Default false; set true when the view is shown.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(QStringList order READ order NOTIFY slideChanged FINAL)
    Q_PROPERTY(int position READ position NOTIFY slideChanged FINAL)
    // The current slide's path; "" when there is none.
    Q_PROPERTY(QString current READ current NOTIFY slideChanged FINAL)
    Q_PROPERTY(bool animated READ isAnimated NOTIFY slideChanged FINAL)

public:
    using Shuffler = std::function<void(QStringList&)>;

    explicit SlideshowRotation(QObject* parent = nullptr);
    ~SlideshowRotation() override;

    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    double interval() const { return m_interval; }
    void setInterval(double seconds);
    bool shuffle() const { return m_shuffle; }
    void setShuffle(bool shuffle);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    QStringList order() const { return m_order; }
    int position() const { return m_position; }
    QString current() const;
    bool isAnimated() const { return m_animated; }

    // The wait between slides: max(interval, 5) seconds.
    static double waitSeconds(double interval);

    // Test seam: the shuffle (default: Fisher–Yates on the system random source).
    static void setShuffler(Shuffler shuffler);

signals:
    void folderChanged();
    void intervalChanged();
    void shuffleChanged();
    void activeChanged();
    void slideChanged();

private:
    void restart();
    void stop();
    void step();
    QStringList listing() const;

    QString m_folder;
    double m_interval = 900;
    bool m_shuffle = true;
    bool m_active = false;
    QStringList m_order;
    int m_position = 0;
    bool m_animated = false;
    KitClock::TimerId m_timer = 0;
};

}  // namespace orvia
