// Roles, style colours and the presets of the two chat looks.
#include "chatstyles.h"

#include "containers.h"

namespace orvia {

namespace chat {

// Every role other than User maps to "assistant", and both results round-trip through
// roleFromRawValue.
QString rawValue(ChatRole role) {
    return role == ChatRole::User ? QStringLiteral("user") : QStringLiteral("assistant");
}

// Matching is exact and case-sensitive, so "User" or " user" gives nullopt rather than a role.
std::optional<ChatRole> roleFromRawValue(const QString& raw) {
    if (raw == QLatin1String("user")) return ChatRole::User;
    if (raw == QLatin1String("assistant")) return ChatRole::Assistant;
    return std::nullopt;
}

}  // namespace chat

// Resolution order: an empty name returns the fixed colour; the three theme names return the
// passed colours; any other name goes to containers::systemColor with the dark flag, and an
// invalid result falls back to primary. Example: "indigo" resolves through the system table, while
// "magenta" is not in that table and returns primary.
QColor StyleColor::resolved(bool dark, const QColor& primary, const QColor& secondary, const QColor& accent) const {
    if (name.isEmpty()) return fixed;
    if (name == QLatin1String("accent")) return accent;
    if (name == QLatin1String("primary")) return primary;
    if (name == QLatin1String("secondary")) return secondary;
    const QColor system = containers::systemColor(name, dark);
    return system.isValid() ? system : primary;
}

// Each preset is a function-local static built once by an immediately invoked lambda from a
// default-built style, so only the fields set here differ from the header defaults and every
// caller gets a reference to the same object.
const ChatBubbleStyle& ChatBubbleStyle::agent() {
    static const ChatBubbleStyle style = [] {
        ChatBubbleStyle s;
        s.assistantName = QStringLiteral("Orvia Helper");
        return s;
    }();
    return style;
}

const ChatBubbleStyle& ChatBubbleStyle::agentPhone() {
    static const ChatBubbleStyle style = [] {
        ChatBubbleStyle s;
        s.maxContentWidth = 480;
        s.messageSpacing = 12;
        s.fontSize = 16;
        s.paddingH = 12;
        s.paddingV = 8;
        s.avatarSize = 26;
        s.assistantName = QStringLiteral("Assistant");
        return s;
    }();
    return style;
}

// Differs from the defaults only in width 720, spacing 4, the hidden copy button and the name.
const ChatBubbleStyle& ChatBubbleStyle::pellowDesktop() {
    static const ChatBubbleStyle style = [] {
        ChatBubbleStyle s;
        s.maxContentWidth = 720;
        s.messageSpacing = 4;
        s.showCopy = false;
        s.assistantName = QStringLiteral("Assistant");
        return s;
    }();
    return style;
}

// The only preset here that sets userPlain to false; it also aligns sides and drops the avatar,
// header and assistant divider.
const ChatBubbleStyle& ChatBubbleStyle::pellowMobile() {
    static const ChatBubbleStyle style = [] {
        ChatBubbleStyle s;
        s.alignSides = true;
        s.showAvatar = false;
        s.showHeader = false;
        s.maxContentWidth = 560;
        s.messageSpacing = 4;
        s.cornerRadius = 18;
        s.userPlain = false;
        s.assistantDivider = false;
        s.showCopy = false;
        s.assistantName = QStringLiteral("Assistant");
        return s;
    }();
    return style;
}

// Built like the bubble presets; only the improve and persona tools differ from a default-built
// style.
const ChatComposerStyle& ChatComposerStyle::pellow() {
    static const ChatComposerStyle style = [] {
        ChatComposerStyle s;
        s.showImprove = true;
        s.showPersona = true;
        return s;
    }();
    return style;
}

// The simple bar without glow, with the cost row and the profile, web search and model pills
// hidden.
const ChatComposerStyle& ChatComposerStyle::pellowMobile() {
    static const ChatComposerStyle style = [] {
        ChatComposerStyle s;
        s.cornerRadius = 24;
        s.glow = false;
        s.placeholder = QStringLiteral("Ask anything");
        s.simple = true;
        s.showCostRow = false;
        s.showProfile = false;
        s.showWebSearch = false;
        s.showModel = false;
        return s;
    }();
    return style;
}

}  // namespace orvia
