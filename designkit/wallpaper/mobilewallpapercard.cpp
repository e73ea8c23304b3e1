// Every write goes through the shared theme's setters at once.
#include "mobilewallpapercard.h"

#include "apptheme.h"
#include "futurewatch.h"
#include "wallpaperlibrary.h"
#include "wallpaperthumbnail.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <cmath>

namespace orvia {

namespace wallpaper {

const std::array<IntervalChoice, 4>& intervalChoices() {
    static const std::array<IntervalChoice, 4> choices{
        {{"1 minute", 60}, {"5 minutes", 300}, {"15 minutes", 900}, {"1 hour", 3600}}};
    return choices;
}

int nearestIntervalChoice(double seconds) {
    if (std::isnan(seconds)) return 0;
    int best = 0;
    for (int i = 1; i < int(intervalChoices().size()); ++i)
        if (std::abs(intervalChoices()[i].seconds - seconds) < std::abs(intervalChoices()[best].seconds - seconds))
            best = i;
    return best;
}

QString dimSpokenValue(double dim) {
    const double percent = std::isfinite(dim) ? std::trunc(dim * 100) : 0;
    return QStringLiteral("%1 percent").arg(qint64(percent));
}

}  // namespace wallpaper

MobileWallpaperCardModel::MobileWallpaperCardModel(QObject* parent) : QObject(parent) {
    AppTheme& theme = AppTheme::shared();
    for (auto signal : {&AppTheme::wallpaperKindChanged, &AppTheme::wallpaperPathChanged})
        connect(&theme, signal, this, &MobileWallpaperCardModel::selectionChanged);
    connect(&theme, &AppTheme::wallpaperIntervalChanged, this, &MobileWallpaperCardModel::intervalChanged);
    connect(&theme, &AppTheme::wallpaperDimChanged, this, &MobileWallpaperCardModel::dimChanged);
    connect(&m_listing, &QFutureWatcher<QStringList>::finished, this, [this] {
        const QStringList slides = m_listing.result();
        if (slides == m_slides) return;
        m_slides = slides;
        emit slidesChanged();
    });
}

bool MobileWallpaperCardModel::isNoneSelected() const {
    return AppTheme::shared().wallpaperKind() == WallpaperKind::None;
}

bool MobileWallpaperCardModel::isSlideshowOn() const {
    return AppTheme::shared().wallpaperKind() == WallpaperKind::Slideshow;
}

void MobileWallpaperCardModel::setSlideshowOn(bool on) {
    AppTheme& theme = AppTheme::shared();
    if (on) {
        theme.setWallpaperFolder(std::nullopt);
        theme.setWallpaperKind(WallpaperKind::Slideshow);
        return;
    }
    std::optional<QString> picture;
    if (auto stored = theme.wallpaperPath()) picture = wallpaper::resolve(*stored);
    if (!picture && !m_slides.isEmpty()) picture = m_slides.first();
    if (picture) {
        theme.setWallpaperPath(picture);
        theme.setWallpaperKind(WallpaperKind::Custom);
    } else {
        theme.setWallpaperKind(WallpaperKind::None);
    }
}

QString MobileWallpaperCardModel::selectedSlide() const {
    const AppTheme& theme = AppTheme::shared();
    if (theme.wallpaperKind() != WallpaperKind::Custom || !theme.wallpaperPath()) return {};
    return wallpaper::resolve(*theme.wallpaperPath()).value_or(QString());
}

QStringList MobileWallpaperCardModel::intervalLabels() const {
    QStringList labels;
    for (const auto& c : wallpaper::intervalChoices()) labels << QString::fromLatin1(c.label);
    return labels;
}

int MobileWallpaperCardModel::intervalIndex() const {
    return wallpaper::nearestIntervalChoice(AppTheme::shared().wallpaperInterval());
}

void MobileWallpaperCardModel::setIntervalIndex(int index) {
    if (index < 0 || index >= int(wallpaper::intervalChoices().size())) return;
    AppTheme::shared().setWallpaperInterval(wallpaper::intervalChoices()[std::size_t(index)].seconds);
}

QString MobileWallpaperCardModel::dimSpokenValue() const {
    return wallpaper::dimSpokenValue(AppTheme::shared().wallpaperDim());
}

void MobileWallpaperCardModel::reload() {
    m_listing.setFuture(QtConcurrent::run([] { return wallpaper::slides(wallpaper::defaultFolder()); }));
}

void MobileWallpaperCardModel::chooseNone() { AppTheme::shared().setWallpaperKind(WallpaperKind::None); }

void MobileWallpaperCardModel::chooseSlide(const QString& path) {
    AppTheme& theme = AppTheme::shared();
    theme.setWallpaperPath(path);
    theme.setWallpaperKind(WallpaperKind::Custom);
}

QString MobileWallpaperCardModel::displayName(const QString& path) { return wallpaper::displayName(path); }

void MobileWallpaperCardModel::setImporting(bool on) {
    if (on == m_importing) return;
    m_importing = on;
    emit importingChanged();
}

void MobileWallpaperCardModel::setImportError(const QString& text) {
    if (text == m_importError) return;
    m_importError = text;
    emit importErrorChanged();
}

void MobileWallpaperCardModel::importFile(const QString& source) {
    if (source.isEmpty() || m_importing) return;
    setImporting(true);
    setImportError(QString());
    struct Outcome {
        QString path, error;
        QStringList slides;
        bool unreadable = false;
    };
    auto importing = QtConcurrent::run([source] {
        Outcome out;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            out.error = file.errorString();
            return out;
        }
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty()) {
            out.unreadable = true;
            return out;
        }
        QString ext = QFileInfo(source).suffix();
        if (ext.isEmpty()) ext = QStringLiteral("jpg");
        const auto result = wallpaper::importPhoto(bytes, ext, wallpaper::defaultFolder());
        out.path = result.path;
        out.error = result.error;
        if (out.error.isEmpty()) out.slides = wallpaper::slides(wallpaper::defaultFolder());
        return out;
    });
    withResult(importing, this, [this](const Outcome& out) {
        if (out.unreadable) {
            setImportError(QStringLiteral("That photo couldn't be read."));
        } else if (!out.error.isEmpty()) {
            setImportError(QStringLiteral("Couldn't add the photo: %1").arg(out.error));
        } else {
            if (out.slides != m_slides) {
                m_slides = out.slides;
                emit slidesChanged();
            }
            AppTheme& theme = AppTheme::shared();
            theme.setWallpaperPath(out.path);
            theme.setWallpaperKind(WallpaperKind::Custom);
        }
        setImporting(false);
        emit importFinished();
    });
}

}  // namespace orvia
