/*
 * Builds the welcome gate's translated footnote, picks a workstation column mode and maps style
 * colour names to platform system colours. The footnote picks one of four sentences by which of
 * the two URLs are set. In rich mode it escapes the title and wraps each label that has a URL in
 * an anchor. systemColor is what StyleColor::resolved falls back on for every name other than the
 * three theme names.
 */
#include "containers.h"

#include "platformcolors.h"

#include <QCoreApplication>
#include <QHash>

namespace orvia::containers {

QString welcomeFootnote(const QString& continueTitle, const QUrl& terms, const QUrl& privacy, bool rich) {
    // The label is returned unchanged in plain mode or when the URL is empty; otherwise the URL is
    // fully encoded and then HTML-escaped for the href attribute.
    const auto link = [rich](const QString& label, const QUrl& url) {
        if (!rich || url.isEmpty()) return label;
        return QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), label.toHtmlEscaped());
    };
    // The title is escaped only in rich mode, since plain text is shown verbatim.
    const QString title = rich ? continueTitle.toHtmlEscaped() : continueTitle;
    const QString termsLabel = QCoreApplication::translate("GlassWelcomeGate", "Terms of Use");
    const QString privacyLabel = QCoreApplication::translate("GlassWelcomeGate", "Privacy Policy");
    const bool hasTerms = !terms.isEmpty();
    const bool hasPrivacy = !privacy.isEmpty();
    // Example: rich mode with both URLs set gives "By tapping X, you agree to the " followed by
    // two anchors joined by "and".
    if (hasTerms && hasPrivacy)
        return QCoreApplication::translate("GlassWelcomeGate", "By tapping %1, you agree to the %2 and %3.")
            .arg(title, link(termsLabel, terms), link(privacyLabel, privacy));
    if (hasTerms)
        return QCoreApplication::translate("GlassWelcomeGate", "By tapping %1, you agree to the %2.")
            .arg(title, link(termsLabel, terms));
    if (hasPrivacy)
        return QCoreApplication::translate("GlassWelcomeGate", "By tapping %1, you agree to the %2.")
            .arg(title, link(privacyLabel, privacy));
    // With neither URL the sentence names the terms of use with no link.
    return QCoreApplication::translate("GlassWelcomeGate", "By tapping %1, you agree to the terms of use.").arg(title);
}

// The middle argument is unused; without a context title the mode is always Nav.
WorkstationColumnMode effectiveMode(WorkstationColumnMode mode, const QString&, bool hasContextTitle) {
    return hasContextTitle ? mode : WorkstationColumnMode::Nav;
}

// The table is built once; an unknown or differently cased name gives an invalid QColor, which
// StyleColor::resolved turns into primary.
QColor systemColor(const QString& name, bool dark) {
    static const QHash<QString, SystemColor> names{
        {QStringLiteral("blue"), SystemColor::Blue},
        {QStringLiteral("green"), SystemColor::Green},
        {QStringLiteral("orange"), SystemColor::Orange},
        {QStringLiteral("red"), SystemColor::Red},
        {QStringLiteral("purple"), SystemColor::Purple},
        {QStringLiteral("teal"), SystemColor::Teal},
        {QStringLiteral("indigo"), SystemColor::Indigo},
        {QStringLiteral("pink"), SystemColor::Pink},
        {QStringLiteral("mint"), SystemColor::Mint},
        {QStringLiteral("windowBackground"), SystemColor::WindowBackground},
    };
    const auto it = names.constFind(name);
    return it == names.constEnd() ? QColor() : orvia::systemColor(it.value(), dark);
}

}  // namespace orvia::containers
