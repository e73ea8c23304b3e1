/*
 * Gives the About window its texts and the program's three web addresses. Each address is parsed
 * once into a function-local static QUrl, taken from a build-time define that the build may
 * override. The plain links line and the HTML links line use the same three labels in the same
 * order.
 */
#include "about.h"

#include <QCoreApplication>

#ifndef KELVARO_WEBSITE_URL
// A define supplied by the build takes precedence; these values apply only when none is given.
#define KELVARO_WEBSITE_URL "https://kelvaro.app"
#endif
#ifndef KELVARO_SUPPORT_URL
#define KELVARO_SUPPORT_URL "https://kelvaro.app/support"
#endif
#ifndef KELVARO_PRIVACY_URL
#define KELVARO_PRIVACY_URL "https://kelvaro.app/privacy"
#endif

namespace kelvaro::app {

QUrl websiteUrl() {
    static const QUrl url(QStringLiteral(KELVARO_WEBSITE_URL));
    return url;
}
QUrl supportUrl() {
    static const QUrl url(QStringLiteral(KELVARO_SUPPORT_URL));
    return url;
}
QUrl privacyUrl() {
    static const QUrl url(QStringLiteral(KELVARO_PRIVACY_URL));
    return url;
}

QStringList aboutCreditLines() {
    return {QStringLiteral("Finds duplicate files and compares folders by content."),
            QStringLiteral("All processing is on this computer. No account is needed and no data is collected."),
            QStringLiteral("The only network request is the update check, which sends only the app version.")};
}

namespace {
// Two spaces on each side of the dot, for the plain-text line.
const QString kSeparator = QStringLiteral("  ·  ");
}

QString aboutLinksText() {
    return QStringLiteral("Website") + kSeparator + QStringLiteral("Support") + kSeparator + QStringLiteral("Privacy");
}

QString aboutLinksHtml() {
    // Rich text folds runs of spaces: the separator keeps its two spaces as
    // no-break spaces.
    const QString sep = QStringLiteral("&nbsp; · &nbsp;");
    auto link = [](const QUrl& url, const char* label) {
        // The encoded address is HTML-escaped so that a quote or an ampersand cannot end the href
        // attribute early.
        return QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">") +
               QLatin1String(label) + QStringLiteral("</a>");
    };
    return link(websiteUrl(), "Website") + sep + link(supportUrl(), "Support") + sep + link(privacyUrl(), "Privacy");
}

// Shows the version that runApplication set on the application at start-up.
QString About::versionText() { return QStringLiteral("Version ") + QCoreApplication::applicationVersion(); }

}  // namespace kelvaro::app
