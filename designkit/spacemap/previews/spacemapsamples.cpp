#include "spacemapsamples.h"

#include "formatters.h"
#include "instrumenttokens.h"
#include "spacemaplargesample.h"
#include "spacemapsource.h"

#include <algorithm>
#include <cmath>

namespace orvia {

using spacemap::SpaceItem;
using spacemap::SpaceRemainder;

namespace {

QString lastComponent(const QString& path) { return path.section(u'/', -1); }

SpaceItem leaf(const QString& path, const QString& kind, double gigabytes) {
    return SpaceItem(path, lastComponent(path), gigabytes * 1e9, SpaceMapSamples::palette(kind));
}

SpaceItem folder(const QString& path, const QString& kind, std::vector<SpaceItem> children,
                 std::optional<SpaceRemainder> rest = std::nullopt) {
    double sum = rest ? rest->size : 0;
    for (const SpaceItem& c : children) sum += c.value();
    return SpaceItem(path, lastComponent(path), sum, SpaceMapSamples::palette(kind), std::move(children), rest);
}

QVariant itemValue(const SpaceItem& item) {
    QVariantMap m{{QStringLiteral("id"), item.id()},
                  {QStringLiteral("label"), item.label()},
                  {QStringLiteral("value"), item.value()},
                  {QStringLiteral("color"), item.color()}};
    QVariantList children;
    for (const SpaceItem& c : item.children()) children << itemValue(c);
    if (!children.isEmpty()) m.insert(QStringLiteral("children"), children);
    if (item.rest())
        m.insert(QStringLiteral("rest"), QVariantMap{{QStringLiteral("count"), double(item.rest()->count)},
                                                     {QStringLiteral("size"), item.rest()->size}});
    return m;
}

}  // namespace

QColor SpaceMapSamples::palette(const QString& kind) {
    if (kind == QLatin1String("media")) return InstrumentColors::magenta();
    if (kind == QLatin1String("code")) return InstrumentColors::green();
    if (kind == QLatin1String("archives")) return InstrumentColors::amber();
    if (kind == QLatin1String("apps")) return InstrumentColors::cyan();
    if (kind == QLatin1String("docs")) return QColor(77, 142, 245);
    return InstrumentTokens::named(QStringLiteral("gray"), true);
}

QVariantList SpaceMapSamples::tree() {
    const std::vector<SpaceItem> items{
        folder(QStringLiteral("Movies"), QStringLiteral("media"),
               {leaf(QStringLiteral("Movies/trip.mov"), QStringLiteral("media"), 41),
                leaf(QStringLiteral("Movies/talk.mp4"), QStringLiteral("media"), 18),
                folder(QStringLiteral("Movies/Clips"), QStringLiteral("media"),
                       {leaf(QStringLiteral("Movies/Clips/a.mov"), QStringLiteral("media"), 6),
                        leaf(QStringLiteral("Movies/Clips/b.mov"), QStringLiteral("media"), 4)})}),
        folder(QStringLiteral("work"), QStringLiteral("code"),
               {folder(QStringLiteral("work/app"), QStringLiteral("code"),
                       {leaf(QStringLiteral("work/app/build"), QStringLiteral("code"), 14),
                        leaf(QStringLiteral("work/app/src"), QStringLiteral("code"), 3)}),
                leaf(QStringLiteral("work/data.sqlite"), QStringLiteral("docs"), 9),
                leaf(QStringLiteral("work/model.bin"), QStringLiteral("archives"), 7)}),
        folder(QStringLiteral("Documents"), QStringLiteral("docs"),
               {leaf(QStringLiteral("Documents/scans"), QStringLiteral("docs"), 8),
                leaf(QStringLiteral("Documents/taxes.zip"), QStringLiteral("archives"), 3)},
               SpaceRemainder{1284, 2.1e9}),
        folder(QStringLiteral("Applications"), QStringLiteral("apps"),
               {leaf(QStringLiteral("Applications/Studio.app"), QStringLiteral("apps"), 22),
                leaf(QStringLiteral("Applications/Mixer.app"), QStringLiteral("apps"), 9)}),
        leaf(QStringLiteral("backup.dmg"), QStringLiteral("archives"), 12),
        leaf(QStringLiteral("notes.md"), QStringLiteral("docs"), 0.4),
    };
    QVariantList out;
    for (const SpaceItem& i : items) out << itemValue(i);
    return out;
}

QVariantList SpaceMapSamples::flatList() {
    const struct {
        const char* name;
        double value;
        const char* color;
    } rows[] = {
        {"Media", 380e9, "red"},    {"Documents", 220e9, "green"}, {"Code", 160e9, "blue"},
        {"Apps", 180e9, "purple"},  {"Archives", 95e9, "yellow"},  {"System", 76e9, "gray"},
        {"Caches", 40e9, "orange"}, {"Other", 30e9, "teal"},
    };
    QVariantList out;
    for (const auto& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        out << QVariantMap{{QStringLiteral("id"), name},
                           {QStringLiteral("label"), name},
                           {QStringLiteral("value"), r.value},
                           {QStringLiteral("color"), InstrumentTokens::named(QString::fromLatin1(r.color), true)}};
    }
    return out;
}

QString SpaceMapSamples::openedText(const SpaceMapRemainderTapValue& tap) {
    const QVariantMap parent = tap.parent.toMap();
    const QString where = parent.isEmpty() ? QStringLiteral("this level")
                                           : parent.value(QStringLiteral("label")).toString();
    return groupedCount(tap.exactCount) + QStringLiteral(" more in ") + where + QStringLiteral(", from item ") +
           QString::number(qint64(tap.shown) + 1);
}

QString SpaceMapSamples::statusText(const QString& opened) {
    return opened.isEmpty() ? QStringLiteral("Click a \u201CN more\u201D to list what it hides.")
                            : QStringLiteral("Would list ") + opened;
}

void SpaceMapSamples::showLargeTree(SpaceMapCanvas* canvas, int kind) {
    if (!canvas) return;
    canvas->setSource(spacemap::largeSampleSource(spacemap::LargeTree(std::clamp(kind, 0, 2))));
}

}  // namespace orvia
