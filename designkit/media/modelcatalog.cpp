// The catalogue's text rules and consolidation.
#include "modelcatalog.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace orvia {

bool PickerModel::hasRoute(const QString& routeId) const {
    return std::any_of(routes.begin(), routes.end(), [&](const PickerRoute& r) { return r.id == routeId; });
}

std::optional<QString> PickerModel::labelForRoute(const QString& routeId) const {
    for (const PickerRoute& r : routes) {
        if (r.id == routeId) return r.label;
    }
    return std::nullopt;
}

QString PickerModel::detailLine() const {
    QStringList parts;
    if (contextWindow && !contextWindow->isEmpty()) parts << *contextWindow;
    if (inputPerMillion && outputPerMillion) {
        if (*inputPerMillion + *outputPerMillion > 0) {
            parts << QString::asprintf("$%.2f / $%.2f", *inputPerMillion, *outputPerMillion);
        } else if (*inputPerMillion == 0 && *outputPerMillion == 0) {
            parts << QStringLiteral("free");
        }
    }
    return parts.join(QString::fromUtf8(" \u00B7 "));
}

namespace ModelCatalog {

namespace {

// The text as user-perceived characters (grapheme clusters).
QStringList characters(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

char32_t firstCodePoint(const QString& character) {
    const QList<uint> points = character.toUcs4();
    return points.isEmpty() ? 0 : points.first();
}

bool isLetter(const QString& character) { return QChar::isLetter(firstCodePoint(character)); }
bool isNumber(const QString& character) { return QChar::isNumber(firstCodePoint(character)); }

const QRegularExpression& snapshotPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("(?:[-@][0-9]{8}|-[0-9]{4}-[0-9]{2}-[0-9]{2}|-[0-9]{4})\\z"));
    return pattern;
}

}  // namespace

QString trimSpacesAndTabs(const QString& text) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text.at(begin))) ++begin;
    while (end > begin && blank(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

bool isSnapshot(const QString& id) { return snapshotPattern().match(id).hasMatch(); }

QString prettyName(const QString& id) {
    QString rest = id;
    const qsizetype slash = rest.lastIndexOf(u'/');
    if (slash >= 0) rest = rest.mid(slash + 1);
    if (rest.startsWith(QLatin1String("vertex-"))) rest = rest.mid(7);
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    QStringList pieces = rest.split(separators, Qt::SkipEmptyParts);
    for (QString& piece : pieces) {
        const QStringList chars = characters(piece);
        if (chars.size() >= 4 && isLetter(chars.first())) {
            piece = chars.first().toUpper() + piece.mid(chars.first().size());
        }
    }
    return pieces.join(u' ');
}

QString cleanName(const CatalogEntry& entry) {
    QString name = trimSpacesAndTabs(entry.displayName.value_or(QString()));
    if (name.isEmpty()) name = prettyName(entry.id);
    for (const char* suffix : {" (Vertex)", " (legacy alias)", " (alias)"}) {
        const QLatin1String s(suffix);
        if (name.endsWith(s)) name.chop(s.size());
    }
    return name;
}

QString normalizedKey(const QString& text) {
    QString out;
    const QString lower = text.toLower();
    out.reserve(lower.size());
    for (const QChar c : lower) {
        switch (c.unicode()) {
        case u'-':
        case u'_':
        case u'.':
        case u' ':
        case u'/':
        case u'(':
        case u')': break;
        default: out.append(c);
        }
    }
    return out;
}

QList<qint64> parseVersion(const QString& dotted) {
    static const QRegularExpression integer(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    QList<qint64> numbers;
    for (const QString& piece : dotted.split(u'.', Qt::SkipEmptyParts)) {
        if (!integer.match(piece).hasMatch()) continue;
        bool ok = false;
        const qint64 value = piece.toLongLong(&ok);
        if (ok) numbers << value;
    }
    return numbers;
}

FamilyAndVersion familyAndVersion(const QString& name) {
    QString spaced = name;
    spaced.replace(u'-', u' ');
    QStringList words = spaced.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringList chars = characters(words[i]);
        qsizetype letters = 0;
        while (letters < chars.size() && isLetter(chars[letters])) ++letters;
        if (letters == chars.size() || !isNumber(chars[letters])) continue;
        const bool restIsVersion = std::all_of(chars.begin() + letters, chars.end(),
                                               [](const QString& c) { return c == QLatin1String(".") || isNumber(c); });
        if (!restIsVersion) continue;
        const QString head = chars.mid(0, letters).join(QString());
        const QString rest = chars.mid(letters).join(QString());
        FamilyAndVersion result;
        result.version = parseVersion(rest);
        if (head.isEmpty()) {
            words.removeAt(i);
        } else {
            words[i] = head;
        }
        result.family = words.join(u' ');
        return result;
    }
    return {words.join(u' '), {}};
}

bool isVertex(const CatalogEntry& entry) {
    if (entry.id.startsWith(QLatin1String("vertex-"))) return true;
    if (entry.displayName && entry.displayName->endsWith(QLatin1String("(Vertex)"))) return true;
    return entry.route && entry.route->toLower() == QLatin1String("vertex-maas") && entry.id.contains(u'/');
}

int routeRank(const CatalogEntry& entry) {
    if (isVertex(entry)) return 0;
    return isSnapshot(entry.id) ? 2 : 1;
}

QString routeLabel(const CatalogEntry& entry) {
    if (isVertex(entry)) return QStringLiteral("Vertex");
    if (isSnapshot(entry.id)) {
        // A dashed date keeps all of it: the last piece alone would be the day.
        static const QRegularExpression dashedDate(QStringLiteral("-([0-9]{4}-[0-9]{2}-[0-9]{2})\\z"));
        const QRegularExpressionMatch date = dashedDate.match(entry.id);
        if (date.hasMatch()) return QStringLiteral("Snapshot ") + date.captured(1);
        static const QRegularExpression separators(QStringLiteral("[-@]"));
        const QStringList pieces = entry.id.split(separators, Qt::SkipEmptyParts);
        return QStringLiteral("Snapshot ") + (pieces.isEmpty() ? QString() : pieces.last());
    }
    const QString route = entry.route.value_or(QString());
    if (route.isEmpty() || route == QLatin1String("direct") || route == QLatin1String("google-genai")) {
        return QStringLiteral("Direct");
    }
    return QStringLiteral("Gateway (") + route + u')';
}

QList<PickerModel> consolidate(const QList<CatalogEntry>& entries) {
    QList<QList<CatalogEntry>> groups;
    QHash<QString, qsizetype> groupOf;
    for (const CatalogEntry& entry : entries) {
        const QString key = entry.provider.toLower() + u'|' + normalizedKey(cleanName(entry));
        const auto it = groupOf.constFind(key);
        if (it == groupOf.constEnd()) {
            groupOf.insert(key, groups.size());
            groups.append({entry});
        } else {
            groups[it.value()].append(entry);
        }
    }

    QList<PickerModel> models;
    models.reserve(groups.size());
    for (const QList<CatalogEntry>& group : groups) {
        QList<CatalogEntry> sorted = group;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const CatalogEntry& a, const CatalogEntry& b) { return routeRank(a) < routeRank(b); });
        const CatalogEntry& primary = sorted.first();

        PickerModel model;
        model.id = primary.id;
        model.provider = primary.provider;
        model.name = cleanName(primary);
        const FamilyAndVersion derived = familyAndVersion(model.name);

        const CatalogEntry* source = nullptr;
        for (const CatalogEntry& entry : group) {
            if (entry.family || entry.version || entry.released) {
                source = &entry;
                break;
            }
        }
        model.family = source && source->family ? *source->family : derived.family;
        model.version = source && source->version ? parseVersion(*source->version) : derived.version;
        if (source) model.released = source->released;

        for (const CatalogEntry& entry : sorted) {
            if (model.hasRoute(entry.id)) continue;
            model.routes.append({entry.id, routeLabel(entry)});
        }
        QHash<QString, int> labelCount;
        for (const PickerRoute& route : model.routes) ++labelCount[route.label];
        for (PickerRoute& route : model.routes) {
            if (labelCount.value(route.label) >= 2) route.label += QString::fromUtf8(" \u00B7 ") + route.id;
        }

        model.contextWindow = primary.contextWindow;
        if (!model.contextWindow) {
            for (const CatalogEntry& entry : group) {
                if (entry.contextWindow) {
                    model.contextWindow = entry.contextWindow;
                    break;
                }
            }
        }
        model.inputPerMillion = primary.inputPerMillion;
        model.outputPerMillion = primary.outputPerMillion;
        models.append(model);
    }
    return models;
}

bool isNewer(const PickerModel& a, const PickerModel& b) {
    if (a.version != b.version) {
        return std::lexicographical_compare(b.version.begin(), b.version.end(), a.version.begin(), a.version.end());
    }
    const qint64 never = std::numeric_limits<qint64>::min();
    const qint64 da = a.released ? a.released->toMSecsSinceEpoch() : never;
    const qint64 db = b.released ? b.released->toMSecsSinceEpoch() : never;
    return da > db;
}

QSet<QString> newestIDs(const QList<PickerModel>& models, int perFamily) {
    QList<QString> order;
    QHash<QString, QList<PickerModel>> groups;
    for (const PickerModel& model : models) {
        const QString key = model.provider.toLower() + u'|' + model.family.toLower();
        if (!groups.contains(key)) order << key;
        groups[key].append(model);
    }
    QSet<QString> ids;
    for (const QString& key : order) {
        QList<PickerModel> dated;
        for (const PickerModel& model : groups.value(key)) {
            if (model.version.isEmpty() && !model.released) {
                ids.insert(model.id);
            } else {
                dated.append(model);
            }
        }
        std::stable_sort(dated.begin(), dated.end(), isNewer);
        for (qsizetype i = 0; i < dated.size() && i < perFamily; ++i) ids.insert(dated[i].id);
    }
    return ids;
}

}  // namespace ModelCatalog

}  // namespace orvia
