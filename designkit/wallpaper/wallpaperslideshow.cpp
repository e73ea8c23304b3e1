// The rotation runs on one repeating kit-clock timer per run.
#include "wallpaperslideshow.h"

#include "wallpaperlibrary.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvia {

namespace {
SlideshowRotation::Shuffler& shuffler() {
    static SlideshowRotation::Shuffler s = [](QStringList& list) {
        auto* rng = QRandomGenerator::system();
        for (qsizetype i = list.size() - 1; i > 0; --i) list.swapItemsAt(i, qsizetype(rng->bounded(quint64(i + 1))));
    };
    return s;
}
}  // namespace

SlideshowRotation::SlideshowRotation(QObject* parent) : QObject(parent) {}

SlideshowRotation::~SlideshowRotation() { stop(); }

void SlideshowRotation::setShuffler(Shuffler s) { shuffler() = std::move(s); }

double SlideshowRotation::waitSeconds(double interval) { return std::isnan(interval) ? 5.0 : std::max(interval, 5.0); }

void SlideshowRotation::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    emit folderChanged();
    restart();
}

void SlideshowRotation::setInterval(double seconds) {
    if (seconds == m_interval) return;
    m_interval = seconds;
    emit intervalChanged();
    restart();
}

void SlideshowRotation::setShuffle(bool shuffle) {
    if (shuffle == m_shuffle) return;
    m_shuffle = shuffle;
    emit shuffleChanged();
    restart();
}

void SlideshowRotation::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    emit activeChanged();
    if (active) restart();
    else stop();
}

QString SlideshowRotation::current() const {
    if (m_order.isEmpty()) return {};
    return m_order.at(std::min<qsizetype>(m_position, m_order.size() - 1));
}

QStringList SlideshowRotation::listing() const {
    QStringList list = wallpaper::slides(m_folder);
    if (m_shuffle) shuffler()(list);
    return list;
}

void SlideshowRotation::stop() {
    if (m_timer) KitClock::instance().cancel(m_timer);
    m_timer = 0;
}

void SlideshowRotation::restart() {
    stop();
    if (!m_active) return;
    m_order = listing();
    m_position = 0;
    m_animated = false;
    emit slideChanged();
    m_timer = KitClock::instance().repeating(waitSeconds(m_interval), this, [this] { step(); });
}

void SlideshowRotation::step() {
    const int next = m_position + 1;
    if (next < m_order.size()) {
        m_position = next;
    } else {
        QStringList fresh = listing();
        if (fresh.isEmpty()) return;
        m_order = std::move(fresh);
        m_position = 0;
    }
    m_animated = true;
    emit slideChanged();
}

}  // namespace orvia
