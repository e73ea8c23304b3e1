#include "spacemapsource.h"

namespace orvia::spacemap {

namespace {

std::optional<SpaceRemainder> remainderFrom(const QVariant& v) {
    const QVariantMap m = v.toMap();
    if (m.isEmpty()) return std::nullopt;
    const double count = m.value(QStringLiteral("count")).toDouble();
    SpaceRemainder r;
    // QML numbers are doubles: keep the count inside the integer range.
    r.count = !(count > 0) ? 0 : count >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(count);
    r.size = m.value(QStringLiteral("size")).toDouble();
    return r;
}

// Owns the items a QML list describes.
class SpaceItemSource : public SpaceMapSource {
public:
    SpaceItemSource(const QVariantList& groups, std::function<QString(double)> valueText) {
        m_items.reserve(size_t(groups.size()));
        for (const QVariant& gv : groups) {
            const QVariantMap g = gv.toMap();
            std::vector<SpaceItem> items;
            for (const QVariant& iv : g.value(QStringLiteral("items")).toList())
                items.push_back(spaceItemFromVariant(iv));
            m_items.push_back(std::move(items));
        }
        std::vector<SpaceMapGroup<SpaceItem>> built;
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const QVariantMap g = groups[i].toMap();
            SpaceMapGroup<SpaceItem> group;
            group.id = g.value(QStringLiteral("id")).toString();
            group.label = g.value(QStringLiteral("label")).toString();
            group.tint = g.value(QStringLiteral("tint")).value<QColor>();
            double sum = 0;
            for (const SpaceItem& item : m_items[size_t(i)]) {
                group.items.push_back(&item);
                sum += item.value() > 0 ? item.value() : 0;
            }
            group.size = g.contains(QStringLiteral("size")) ? g.value(QStringLiteral("size")).toDouble() : sum;
            group.rest = remainderFrom(g.value(QStringLiteral("rest"))).value_or(SpaceRemainder{});
            built.push_back(std::move(group));
        }
        m_tree = std::make_unique<SpaceMapTreeSource<SpaceItem>>(
            std::move(built), [](const SpaceItem& n) { return n.color(); }, std::move(valueText),
            [](const SpaceItem& n) { return spaceItemToVariant(n); });
    }

    std::vector<MapShape> layout(SpaceMapStyle style, Size size, const SpaceMapOptions& options) const override {
        return m_tree->layout(style, size, options);
    }
    std::vector<MapTopNode> top() const override { return m_tree->top(); }
    QVariant nodeValue(int node) const override { return m_tree->nodeValue(node); }
    QString valueText(double size) const override { return m_tree->valueText(size); }

private:
    std::vector<std::vector<SpaceItem>> m_items;
    std::unique_ptr<SpaceMapTreeSource<SpaceItem>> m_tree;
};

}  // namespace

SpaceItem spaceItemFromVariant(const QVariant& value) {
    const QVariantMap m = value.toMap();
    std::vector<SpaceItem> children;
    for (const QVariant& c : m.value(QStringLiteral("children")).toList()) children.push_back(spaceItemFromVariant(c));
    const QString id = m.value(QStringLiteral("id")).toString();
    return SpaceItem(id, m.contains(QStringLiteral("label")) ? m.value(QStringLiteral("label")).toString() : id,
                     m.value(QStringLiteral("value")).toDouble(), m.value(QStringLiteral("color")).value<QColor>(),
                     std::move(children), remainderFrom(m.value(QStringLiteral("rest"))));
}

QVariant spaceItemToVariant(const SpaceItem& item) {
    return QVariantMap{{QStringLiteral("id"), item.id()},
                       {QStringLiteral("label"), item.label()},
                       {QStringLiteral("value"), item.value()},
                       {QStringLiteral("color"), item.color()},
                       {QStringLiteral("hasChildren"), item.hasChildren()}};
}

std::shared_ptr<SpaceMapSource> spaceItemSource(const QVariantList& groups, std::function<QString(double)> valueText) {
    return std::make_shared<SpaceItemSource>(groups, std::move(valueText));
}

}  // namespace orvia::spacemap
