// `ChatRole`, the style colour, and the two looks of the chat components:
// `ChatBubbleStyle` and `ChatComposerStyle` with their presets.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace ChatRoles {
Q_NAMESPACE
QML_NAMED_ELEMENT(ChatRole)
enum class ChatRole { User, Assistant };
Q_ENUM_NS(ChatRole)
}  // namespace ChatRoles
using ChatRoles::ChatRole;

namespace chat {
QString rawValue(ChatRole role);  // "user", "assistant"
// Exactly "user" or "assistant"; nothing for any other text.
std::optional<ChatRole> roleFromRawValue(const QString& raw);
}  // namespace chat

// A colour as a style stores it: a named colour ("accent", "primary",
// "secondary", "blue", "indigo", "purple", "green", "red", "orange", …),
// resolved where it is drawn, or a fixed colour. Equality compares what is
// stored: the name, or the fixed colour.
class StyleColor {
    Q_GADGET
    QML_VALUE_TYPE(styleColor)
    // "" for a fixed colour.
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QColor fixed MEMBER fixed FINAL)

public:
    QString name;
    QColor fixed;

    static StyleColor named(const QString& name) { return {name, QColor()}; }
    static StyleColor of(const QColor& color) { return {QString(), color}; }

    // The colour at an item: its text colours, the theme's accent, the
    // scheme for the system colours. An unknown name is the primary colour.
    QColor resolved(bool dark, const QColor& primary, const QColor& secondary, const QColor& accent) const;

    friend bool operator==(const StyleColor&, const StyleColor&) = default;
};

// The look of one chat turn; the presets are `agent`, `agentPhone`,
// `pellowDesktop` and `pellowMobile`.
class ChatBubbleStyle {
    Q_GADGET
    QML_VALUE_TYPE(chatBubbleStyle)
    Q_PROPERTY(bool alignSides MEMBER alignSides FINAL)
    Q_PROPERTY(bool showAvatar MEMBER showAvatar FINAL)
    Q_PROPERTY(bool showHeader MEMBER showHeader FINAL)
    Q_PROPERTY(double maxContentWidth MEMBER maxContentWidth FINAL)
    Q_PROPERTY(double messageSpacing MEMBER messageSpacing FINAL)
    Q_PROPERTY(double fontSize MEMBER fontSize FINAL)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius FINAL)
    Q_PROPERTY(double paddingH MEMBER paddingH FINAL)
    Q_PROPERTY(double paddingV MEMBER paddingV FINAL)
    Q_PROPERTY(orvia::StyleColor userFill MEMBER userFill FINAL)
    Q_PROPERTY(double userFillOpacity MEMBER userFillOpacity FINAL)
    Q_PROPERTY(orvia::StyleColor userText MEMBER userText FINAL)
    Q_PROPERTY(bool userPlain MEMBER userPlain FINAL)
    Q_PROPERTY(orvia::StyleColor assistantFill MEMBER assistantFill FINAL)
    Q_PROPERTY(double assistantFillOpacity MEMBER assistantFillOpacity FINAL)
    Q_PROPERTY(orvia::StyleColor assistantText MEMBER assistantText FINAL)
    Q_PROPERTY(bool assistantPlain MEMBER assistantPlain FINAL)
    Q_PROPERTY(double avatarSize MEMBER avatarSize FINAL)
    Q_PROPERTY(orvia::StyleColor userAvatarTint MEMBER userAvatarTint FINAL)
    Q_PROPERTY(orvia::StyleColor assistantAvatarTint MEMBER assistantAvatarTint FINAL)
    Q_PROPERTY(QString userAvatarIcon MEMBER userAvatarIcon FINAL)
    Q_PROPERTY(QString assistantAvatarIcon MEMBER assistantAvatarIcon FINAL)
    Q_PROPERTY(bool assistantDivider MEMBER assistantDivider FINAL)
    Q_PROPERTY(bool showCopy MEMBER showCopy FINAL)
    Q_PROPERTY(QString assistantName MEMBER assistantName FINAL)

public:
    bool alignSides = false;
    bool showAvatar = true;
    bool showHeader = true;
    double maxContentWidth = 640;
    double messageSpacing = 14;
    double fontSize = 15;
    double cornerRadius = 12;
    double paddingH = 14;
    double paddingV = 10;
    StyleColor userFill = StyleColor::named(QStringLiteral("accent"));
    double userFillOpacity = 0.15;
    StyleColor userText = StyleColor::named(QStringLiteral("primary"));
    bool userPlain = true;
    StyleColor assistantFill = StyleColor::named(QStringLiteral("secondary"));
    double assistantFillOpacity = 0.12;
    StyleColor assistantText = StyleColor::named(QStringLiteral("primary"));
    bool assistantPlain = true;
    double avatarSize = 32;
    StyleColor userAvatarTint = StyleColor::named(QStringLiteral("blue"));
    StyleColor assistantAvatarTint = StyleColor::named(QStringLiteral("indigo"));
    QString userAvatarIcon = QStringLiteral("person.fill");
    QString assistantAvatarIcon = QStringLiteral("sparkle");
    bool assistantDivider = true;
    bool showCopy = true;
    QString assistantName;

    static const ChatBubbleStyle& agent();
    static const ChatBubbleStyle& agentPhone();
    static const ChatBubbleStyle& pellowDesktop();
    static const ChatBubbleStyle& pellowMobile();

    friend bool operator==(const ChatBubbleStyle&, const ChatBubbleStyle&) = default;
};

// The look of the composer: the simple bar or the full desktop bar and its
// decorations. A default-built style is `pellow` without the improve and
// persona tools.
class ChatComposerStyle {
    Q_GADGET
    QML_VALUE_TYPE(chatComposerStyle)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius FINAL)
    Q_PROPERTY(bool glow MEMBER glow FINAL)
    Q_PROPERTY(orvia::StyleColor accent MEMBER accent FINAL)
    Q_PROPERTY(bool forceGlowOn MEMBER forceGlowOn FINAL)
    Q_PROPERTY(QString placeholder MEMBER placeholder FINAL)
    Q_PROPERTY(bool simple MEMBER simple FINAL)
    Q_PROPERTY(bool showCostRow MEMBER showCostRow FINAL)
    Q_PROPERTY(QString costText MEMBER costText FINAL)
    Q_PROPERTY(bool showProfile MEMBER showProfile FINAL)
    Q_PROPERTY(QString profileLabel MEMBER profileLabel FINAL)
    Q_PROPERTY(QString profileIcon MEMBER profileIcon FINAL)
    Q_PROPERTY(orvia::StyleColor profileTint MEMBER profileTint FINAL)
    Q_PROPERTY(bool showWebSearch MEMBER showWebSearch FINAL)
    Q_PROPERTY(bool showAttach MEMBER showAttach FINAL)
    Q_PROPERTY(bool showImprove MEMBER showImprove FINAL)
    Q_PROPERTY(bool showPersona MEMBER showPersona FINAL)
    Q_PROPERTY(bool showModel MEMBER showModel FINAL)
    Q_PROPERTY(QString modelLabel MEMBER modelLabel FINAL)
    Q_PROPERTY(bool showEffort MEMBER showEffort FINAL)
    Q_PROPERTY(QString effortLabel MEMBER effortLabel FINAL)

public:
    double cornerRadius = 18;
    bool glow = true;
    StyleColor accent = StyleColor::named(QStringLiteral("accent"));
    bool forceGlowOn = false;
    QString placeholder = QString::fromUtf8("Message\u2026");
    bool simple = false;
    bool showCostRow = true;
    QString costText = QStringLiteral("~452 tok");
    bool showProfile = true;
    QString profileLabel = QStringLiteral("Full Agent");
    QString profileIcon = QStringLiteral("bolt.fill");
    StyleColor profileTint = StyleColor::named(QStringLiteral("purple"));
    bool showWebSearch = true;
    bool showAttach = true;
    bool showImprove = false;
    bool showPersona = false;
    bool showModel = true;
    QString modelLabel = sampleModelLabel();
    bool showEffort = false;
    QString effortLabel = QStringLiteral("max");

    // The sample label of the model pill (twelve characters).
    static QString sampleModelLabel() { return QStringLiteral("Opal 4.6 (C)"); }
    static const ChatComposerStyle& pellow();
    static const ChatComposerStyle& pellowMobile();

    friend bool operator==(const ChatComposerStyle&, const ChatComposerStyle&) = default;
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::StyleColor)
Q_DECLARE_METATYPE(orvia::ChatBubbleStyle)
Q_DECLARE_METATYPE(orvia::ChatComposerStyle)
