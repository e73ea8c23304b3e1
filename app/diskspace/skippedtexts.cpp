#include "skippedtexts.h"

#include "folderpaths.h"
#include "formatters.h"
#include "pathkey.h"

#include <QStringList>

namespace kelvaro::app::skippedtext {

namespace {

struct ReasonText {
    const char* title;
    const char* explanation;
};

// In the order of the reasons.
constexpr ReasonText kTexts[] = {
    {"No permission",
     "Your account does not have permission to open these, because they belong to another user or to the system. "
     "Their contents are not counted."},
    {"Blocked by privacy settings",
     "The system’s privacy protection refused access. Allow kelvaro access in the system settings, then scan again."},
    {"Could not be read",
     "These could not be opened or checked, or their path is too long. Their contents are not counted."},
    {"Listed in part", "Reading these folders stopped partway. What was read before then is counted."},
    {"Another disk", "Disks and shares mounted inside the scanned folder. Scan one on its own to see it."},
    {"App library",
     "Another app’s library, such as a photo or music library. Opening one asks for access to it, so it is left "
     "closed and not counted."},
    {"Credentials and keys",
     "SSH keys, cloud logins and other credential stores are never read while Settings › Skip credentials and keys "
     "is on."},
    {"Never Scan", "Folders and files listed under Settings › Never Scan."},
};

QString part(std::uint64_t n, const char* rest, const QLocale& locale) {
    return orvia::groupedCount(static_cast<quint64>(n), locale) +
           (n == 1 ? QStringLiteral(" item") : QStringLiteral(" items")) + QString::fromUtf8(rest);
}

}  // namespace

QString title(SpaceSkipReason r) { return QString::fromUtf8(kTexts[static_cast<int>(r)].title); }
QString explanation(SpaceSkipReason r) { return QString::fromUtf8(kTexts[static_cast<int>(r)].explanation); }
bool unread(SpaceSkipReason r) {
    return r == SpaceSkipReason::denied || r == SpaceSkipReason::privacy || r == SpaceSkipReason::unreadable ||
           r == SpaceSkipReason::partial;
}

QString summary(const std::optional<SpaceSkipCounts>& counts, const QLocale& locale) {
    if (!counts) return {};
    QStringList parts;
    if (const std::uint64_t u = counts->unreadTotal()) parts << part(u, " could not be read", locale);
    if (const std::uint64_t l = counts->leftOutTotal()) parts << part(l, " excluded", locale);
    return parts.join(QStringLiteral(", ")) + QStringLiteral(". Their size is not in the totals.");
}

QVariantList chips(const std::optional<SpaceSkipCounts>& counts, const QLocale& locale) {
    if (!counts) return {};
    QVariantList out{QVariantMap{
        {QStringLiteral("reason"), QString()},
        {QStringLiteral("title"), QStringLiteral("All")},
        {QStringLiteral("count"),
         orvia::groupedCount(static_cast<quint64>(counts->unreadTotal() + counts->leftOutTotal()), locale)}}};
    for (const auto& [reason, n] : counts->entries())
        out.append(QVariantMap{{QStringLiteral("reason"), spaceSkipReasonRaw(reason)},
                               {QStringLiteral("title"), title(reason)},
                               {QStringLiteral("count"), orvia::groupedCount(static_cast<quint64>(n), locale)}});
    return out;
}

QString shownName(const SpaceSkip& skip) {
    if (!skip.name.isEmpty()) return shownPath(skip.name);
    return paths::shownName(skip.path);
}

}  // namespace kelvaro::app::skippedtext
