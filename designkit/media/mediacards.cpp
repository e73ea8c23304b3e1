// The media card's kinds, states, stamp and rules.
#include "mediacards.h"

#include "apptheme.h"
#include "colorroles.h"
#include "platformcolors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvia {

namespace media {

// Out-of-range enum values fall through to an empty string.
QString rawValue(OrviaMediaKind kind) {
    switch (kind) {
    case OrviaMediaKind::Image: return QStringLiteral("image");
    case OrviaMediaKind::Video: return QStringLiteral("video");
    case OrviaMediaKind::Audio: return QStringLiteral("audio");
    case OrviaMediaKind::Music: return QStringLiteral("music");
    case OrviaMediaKind::Sfx: return QStringLiteral("sfx");
    }
    return {};
}

// Reverses rawValue by linear search with an exact, case-sensitive match; any other string gives
// nullopt.
std::optional<OrviaMediaKind> kindFromRawValue(const QString& raw) {
    for (OrviaMediaKind kind : {OrviaMediaKind::Image, OrviaMediaKind::Video, OrviaMediaKind::Audio,
                                OrviaMediaKind::Music, OrviaMediaKind::Sfx}) {
        if (rawValue(kind) == raw) return kind;
    }
    return std::nullopt;
}

QString title(OrviaMediaKind kind) {
    switch (kind) {
    case OrviaMediaKind::Image: return QObject::tr("Image");
    case OrviaMediaKind::Video: return QObject::tr("Video");
    case OrviaMediaKind::Audio: return QObject::tr("Audio");
    case OrviaMediaKind::Music: return QObject::tr("Music");
    case OrviaMediaKind::Sfx: return QObject::tr("Sound effect");
    }
    return {};
}

// Audio, Music and Sfx all share the waveform symbol.
QString systemImage(OrviaMediaKind kind) {
    switch (kind) {
    case OrviaMediaKind::Image: return QStringLiteral("photo");
    case OrviaMediaKind::Video: return QStringLiteral("film");
    default: return QStringLiteral("waveform");
    }
}

// Example: unselected, no Ctrl, ready, no open callback, toggle present gives ToggleSelect.
// Selection or Ctrl wins even on a ready card.
MediaClickAction clickAction(bool selected, bool ctrl, bool ready, bool hasOpen, bool hasToggle) {
    const MediaClickAction toggle = hasToggle ? MediaClickAction::ToggleSelect : MediaClickAction::Nothing;
    if (selected || ctrl) return toggle;
    if (ready && hasOpen) return MediaClickAction::Open;
    return toggle;
}

QString accessibilityLabel(OrviaMediaKind kind, const QString& cardTitle) {
    return title(kind) + QStringLiteral(", ") + cardTitle;
}

QString accessibilityValue(const MediaCardState& state, const std::optional<QString>& badgeText,
                           const std::optional<QString>& subtitle) {
    QStringList parts;
    // At most one state word is added, because a state is never both generating and failed; a
    // ready state adds nothing.
    if (state.isGenerating()) parts << QObject::tr("generating");
    if (state.isFailed()) {
        parts << (state.message ? QObject::tr("failed") + QStringLiteral(": ") + *state.message
                                : QObject::tr("failed"));
    }
    if (badgeText) parts << *badgeText;
    if (subtitle) parts << *subtitle;
    return parts.join(QStringLiteral(", "));
}

QString accessibilityHint(const MediaCardState& state, bool hasOpen, bool hasToggle) {
    // Mirrors clickAction for an unselected card clicked without Ctrl.
    if (state.isReady() && hasOpen) return QObject::tr("Opens the preview");
    if (hasToggle) return QObject::tr("Toggles selection");
    return {};
}

QString thumbnailIdentity(const QString& cardTitle, const MediaCardState& state) {
    return cardTitle + u'|' + state.identity();
}

QString relativeTime(const QDateTime& when, const QDateTime& now) {
    // Positive when when lies before now; the sign chooses between a past time and "in" a future
    // one.
    const qint64 seconds = when.secsTo(now);
    const qint64 span = seconds < 0 ? -seconds : seconds;
    QString amount;
    // Under one second reads "now" in either direction.
    if (span < 1) return QObject::tr("now");
    if (span < 60) {
        amount = QObject::tr("%n sec", nullptr, int(span));
    } else if (span < 3600) {
        amount = QObject::tr("%n min", nullptr, int(span / 60));
    } else if (span < 86400) {
        amount = QObject::tr("%n hr", nullptr, int(span / 3600));
    } else {
        // Example: a span of 200000 seconds gives 2 days, and 90000 gives "1 day".
        const qint64 days = span / 86400;
        amount = days == 1 ? QObject::tr("1 day") : QObject::tr("%1 days").arg(days);
    }
    // A negative difference means when lies ahead of now.
    return seconds < 0 ? QObject::tr("in %1").arg(amount) : amount;
}

}  // namespace media

QString MediaCardState::failureText() const {
    if (!isFailed()) return {};
    return message ? *message : QObject::tr("Failed");
}

// Gives a distinct string per state and per failure message; a failure without a message is plain
// "failed", with no length part.
QString MediaCardState::identity() const {
    switch (kind) {
    case Kind::Ready: return QStringLiteral("ready");
    case Kind::Generating: return QStringLiteral("generating");
    case Kind::Failed:
        // The length keeps "failed:a" (message "a") apart from every other form.
        return message ? QStringLiteral("failed(%1):").arg(message->size()) + *message : QStringLiteral("failed");
    }
    return {};
}

MediaCardBadge MediaCardBadge::trashed(bool dark) {
    // The system red for the scheme, drawn at 85% opacity.
    QColor red = systemColor(SystemColor::Red, dark);
    red.setAlphaF(0.85f);
    return {QObject::tr("Trash"), QStringLiteral("trash.fill"), red};
}

MediaCardState MediaCards::failed(const QVariant& message) {
    // Undefined or null means no message; any other value is converted to a string, and an empty
    // string still counts as a message.
    if (!message.isValid() || message.isNull()) return MediaCardState::failed(std::nullopt);
    return MediaCardState::failed(message.toString());
}

QString MediaCards::accessibilityValue(const MediaCardState& state, const QVariant& badge, const QVariant& subtitle) {
    std::optional<QString> badgeText;
    // Badge text is used only when the variant holds exactly a MediaCardBadge; any other value
    // adds no badge part.
    if (badge.canConvert<MediaCardBadge>() && badge.metaType() == QMetaType::fromType<MediaCardBadge>()) {
        badgeText = badge.value<MediaCardBadge>().text;
    }
    std::optional<QString> sub;
    if (subtitle.isValid() && !subtitle.isNull()) sub = subtitle.toString();
    return media::accessibilityValue(state, badgeText, sub);
}

QImage MediaCards::sampleImage(int width, int height) {
    // Each size is raised to at least 1 pixel, so the painter always has a valid image.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    const double w = image.width();
    const double h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x1d, 0x2b, 0x53));
    sky.setColorAt(0.55, QColor(0xc0, 0x6c, 0x84));
    sky.setColorAt(1, QColor(0xf6, 0xb2, 0x6b));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0xa8));
    p.drawEllipse(QPointF(w * 0.68, h * 0.52), h * 0.09, h * 0.09);
    // Each layer is a 25-point polyline across the width, whose heights range from base minus
    // amplitude up to base. The base / 37 phase term gives each layer a different wave.
    const auto hills = [&](double base, double amplitude, const QColor& color) {
        QPainterPath path(QPointF(0, h));
        for (int i = 0; i <= 24; ++i) {
            const double x = w * i / 24.0;
            path.lineTo(x, base - amplitude * (0.5 + 0.5 * std::sin(i * 0.9 + base / 37.0)));
        }
        path.lineTo(w, h);
        path.closeSubpath();
        p.setBrush(color);
        p.drawPath(path);
    };
    // Layers are painted back to front, so the nearer, darker hills cover the farther ones.
    hills(h * 0.70, h * 0.10, QColor(0x35, 0x2f, 0x5c));
    hills(h * 0.82, h * 0.08, QColor(0x22, 0x1e, 0x3f));
    hills(h * 0.93, h * 0.05, QColor(0x12, 0x10, 0x24));
    // Ends painting before the image is returned.
    p.end();
    return image;
}

// Maps the shared theme's accent choice to its preset colour for the scheme.
QColor MediaCards::presetAccent(bool dark) { return accentPresetColor(AppTheme::shared().accentColor(), dark); }

}  // namespace orvia
