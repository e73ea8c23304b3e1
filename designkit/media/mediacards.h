// The media card's values (`OrviaMediaKind`, `MediaCardState`,
// `MediaCardBadge`) and its rules: the click, the spoken texts and the
// thumbnail identity.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace OrviaMediaKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrviaMediaKind)
enum class OrviaMediaKind { Image, Video, Audio, Music, Sfx };
Q_ENUM_NS(OrviaMediaKind)
}  // namespace OrviaMediaKinds
using OrviaMediaKinds::OrviaMediaKind;

namespace MediaClickActions {
Q_NAMESPACE
QML_NAMED_ELEMENT(MediaClickAction)
// What a click on a card asks of its host.
enum class MediaClickAction { Nothing, ToggleSelect, Open };
Q_ENUM_NS(MediaClickAction)
}  // namespace MediaClickActions
using MediaClickActions::MediaClickAction;

namespace media {
QString rawValue(OrviaMediaKind kind);  // "image", "video", "audio", "music", "sfx"
std::optional<OrviaMediaKind> kindFromRawValue(const QString& raw);
QString title(OrviaMediaKind kind);
QString systemImage(OrviaMediaKind kind);
}  // namespace media

// Ready, generating, or failed with an optional message.
class MediaCardState {
    Q_GADGET
    QML_VALUE_TYPE(mediaCardState)
    Q_PROPERTY(bool ready READ isReady FINAL)
    Q_PROPERTY(bool generating READ isGenerating FINAL)
    Q_PROPERTY(bool failed READ isFailed FINAL)
    // The failure message, or "Failed" when there is none; "" unless failed.
    Q_PROPERTY(QString failureText READ failureText FINAL)
    // Differs for every state and every failure message.
    Q_PROPERTY(QString identity READ identity FINAL)

public:
    enum class Kind { Ready, Generating, Failed };
    Kind kind = Kind::Ready;
    std::optional<QString> message;  // failed only

    static MediaCardState ready() { return {}; }
    static MediaCardState generating() { return {Kind::Generating, std::nullopt}; }
    static MediaCardState failed(std::optional<QString> message) { return {Kind::Failed, std::move(message)}; }

    bool isReady() const { return kind == Kind::Ready; }
    bool isGenerating() const { return kind == Kind::Generating; }
    bool isFailed() const { return kind == Kind::Failed; }
    QString failureText() const;
    QString identity() const;

    friend bool operator==(const MediaCardState&, const MediaCardState&) = default;
};

// The stamp in the thumbnail's bottom-right corner.
class MediaCardBadge {
    Q_GADGET
    QML_VALUE_TYPE(mediaCardBadge)
    Q_PROPERTY(QString text MEMBER text FINAL)
    // A symbol name; "" for none.
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QColor color MEMBER color FINAL)

public:
    QString text;
    QString icon;
    QColor color;

    // "Trash" with "trash.fill" on red at 0.85.
    static MediaCardBadge trashed(bool dark);

    friend bool operator==(const MediaCardBadge&, const MediaCardBadge&) = default;
};

namespace media {
// A click outside the checkbox: a selected card toggles, Ctrl toggles, a
// ready card with an open callback opens, anything else toggles. An action
// whose callback is absent becomes Nothing.
MediaClickAction clickAction(bool selected, bool ctrl, bool ready, bool hasOpen, bool hasToggle);
// "<kind title>, <title>".
QString accessibilityLabel(OrviaMediaKind kind, const QString& title);
// The state part, the badge's text and the subtitle that are present,
// joined with ", ".
QString accessibilityValue(const MediaCardState& state, const std::optional<QString>& badgeText,
                           const std::optional<QString>& subtitle);
QString accessibilityHint(const MediaCardState& state, bool hasOpen, bool hasToggle);
// The thumbnail load's identity: the title, "|" and the state's identity.
QString thumbnailIdentity(const QString& title, const MediaCardState& state);
// How long ago (or ahead) `when` is from `now`: "now", "42 sec", "5 min",
// "1 hr", "3 days", with "in " before a time ahead.
QString relativeTime(const QDateTime& when, const QDateTime& now);
}  // namespace media

// The rules for QML.
class MediaCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MediaCards(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString kindTitle(orvia::OrviaMediaKinds::OrviaMediaKind kind) { return media::title(kind); }
    Q_INVOKABLE static QString kindSymbol(orvia::OrviaMediaKinds::OrviaMediaKind kind) {
        return media::systemImage(kind);
    }
    Q_INVOKABLE static orvia::MediaCardState ready() { return MediaCardState::ready(); }
    Q_INVOKABLE static orvia::MediaCardState generating() { return MediaCardState::generating(); }
    // A failure; an undefined or null message is none.
    Q_INVOKABLE static orvia::MediaCardState failed(const QVariant& message = QVariant());
    Q_INVOKABLE static orvia::MediaCardBadge trashed(bool dark) { return MediaCardBadge::trashed(dark); }
    Q_INVOKABLE static orvia::MediaCardBadge badge(const QString& text, const QString& icon, const QColor& color) {
        return {text, icon, color};
    }
    Q_INVOKABLE static orvia::MediaClickActions::MediaClickAction clickAction(bool selected, bool ctrl, bool ready,
                                                                              bool hasOpen, bool hasToggle) {
        return media::clickAction(selected, ctrl, ready, hasOpen, hasToggle);
    }
    Q_INVOKABLE static QString accessibilityLabel(orvia::OrviaMediaKinds::OrviaMediaKind kind, const QString& title) {
        return media::accessibilityLabel(kind, title);
    }
    // `badge` and `subtitle` may be undefined or null.
    Q_INVOKABLE static QString accessibilityValue(const orvia::MediaCardState& state, const QVariant& badge,
                                                  const QVariant& subtitle);
    Q_INVOKABLE static QString accessibilityHint(const orvia::MediaCardState& state, bool hasOpen, bool hasToggle) {
        return media::accessibilityHint(state, hasOpen, hasToggle);
    }
    Q_INVOKABLE static QString thumbnailIdentity(const QString& title, const orvia::MediaCardState& state) {
        return media::thumbnailIdentity(title, state);
    }
    Q_INVOKABLE static QString relativeTime(const QDateTime& when, const QDateTime& now) {
        return media::relativeTime(when, now);
    }
    // A painted landscape for previews and shots (no file is read).
    Q_INVOKABLE static QImage sampleImage(int width, int height);
    // The theme's preset accent (not the per-scheme custom accents).
    Q_INVOKABLE static QColor presetAccent(bool dark);
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::MediaCardState)
Q_DECLARE_METATYPE(orvia::MediaCardBadge)
