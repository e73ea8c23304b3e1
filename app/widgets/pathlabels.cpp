#include "pathlabels.h"

#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {
namespace {

const QString kEllipsis = QStringLiteral("…");

bool samePrefix(const QStringList& a, const QStringList& b, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The smallest k whose first k + 1 components no other (longer) path shares;
// n - 1 when every k is blocked.
qsizetype decidingIndex(qsizetype index, const QStringList& c, const QList<QStringList>& all) {
    const qsizetype n = c.size();
    for (qsizetype k = 0; k < n; ++k) {
        bool blocked = false;
        for (qsizetype j = 0; j < all.size() && !blocked; ++j)
            blocked = j != index && all[j].size() > k && samePrefix(all[j], c, k + 1);
        if (!blocked) return k;
    }
    return n - 1;
}

QString labelFor(const QStringList& c, qsizetype k, bool full) {
    QString label = (k <= 1 || full) ? c.mid(0, k + 1).join(u'/') : c[0] + QStringLiteral("/…/") + c[k];
    if (k < c.size() - 1) label += QStringLiteral("/…");
    return label;
}

}  // namespace

QStringList displayPathComponents(const QString& path, const QString& base, const QString& home) {
    // Below the root every path would start from "/": shown from the home
    // folder they read better.
    const std::optional<QString> rest = paths::trimmed(base) == QLatin1String("/") && paths::isInside(path, base)
                                            ? std::nullopt
                                            : paths::below(path, base);
    const QString text = rest ? *rest : paths::fromHome(path, home);
    return text.split(u'/', Qt::SkipEmptyParts);
}

QString distinctLabel(qsizetype index, const QStringList& components, const QList<QStringList>& all) {
    if (components.isEmpty()) return QStringLiteral("(this folder)");
    return labelFor(components, decidingIndex(index, components, all), false);
}

QStringList distinctPathLabels(const QStringList& paths, const QString& base, const QString& home) {
    QList<QStringList> all;
    all.reserve(paths.size());
    for (const QString& p : paths) all << displayPathComponents(p, base, home);
    QStringList labels;
    QList<qsizetype> ks;
    for (qsizetype i = 0; i < all.size(); ++i) {
        labels << distinctLabel(i, all[i], all);
        ks << (all[i].isEmpty() ? 0 : decidingIndex(i, all[i], all));
    }
    // An elided label that reads like another's hides the very folder that
    // tells them apart: show the leading components in full instead.
    QStringList out = labels;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (all[i].isEmpty() || ks[i] < 2) continue;
        for (qsizetype j = 0; j < labels.size(); ++j) {
            if (j != i && labels[j] == labels[i]) {
                out[i] = labelFor(all[i], ks[i], true);
                break;
            }
        }
    }
    for (QString& label : out) label = shownPath(label);
    return out;
}

QStringList distinctPathLabels(const QStringList& paths, const QString& base) {
    return distinctPathLabels(paths, base, userHomeFolder());
}

}  // namespace kelvaro::app
