#include "spacemaplargesample.h"

#include "formatters.h"
#include "instrumenttokens.h"

#include <functional>

namespace orvia::spacemap {

namespace {

// Leaf sizes spread over two orders of magnitude, so packing and squarify
// see real differences.
double leafSize(int i) { return 1000.0 + double((i * 7919) % 100000); }

QColor leafColor(int i) {
    static const QColor colors[] = {InstrumentColors::cyan(), InstrumentColors::magenta(), InstrumentColors::green(),
                                    InstrumentColors::amber(), QColor(77, 142, 245)};
    return colors[i % 5];
}

SpaceItem folder(const QString& id, std::vector<SpaceItem> kids, int colour) {
    double sum = 0;
    for (const auto& k : kids) sum += k.value();
    return SpaceItem(id, id.section(u'/', -1), sum, leafColor(colour), std::move(kids));
}

// Owns the tree and lays out its top level.
class LargeSource : public SpaceMapSource {
public:
    explicit LargeSource(LargeTree kind) : m_root(largeSampleTree(kind)) {
        SpaceMapGroup<SpaceItem> g;
        g.id = QStringLiteral("all");
        g.label = QStringLiteral("All");
        for (const SpaceItem& c : m_root.children()) g.items.push_back(&c);
        g.size = m_root.value();
        m_tree = std::make_unique<SpaceMapTreeSource<SpaceItem>>(
            std::vector{g}, [](const SpaceItem& n) { return n.color(); }, [](double v) { return kitByteCount(v); },
            [](const SpaceItem& n) { return spaceItemToVariant(n); });
    }
    std::vector<MapShape> layout(SpaceMapStyle style, Size size, const SpaceMapOptions& options) const override {
        return m_tree->layout(style, size, options);
    }
    std::vector<MapTopNode> top() const override { return m_tree->top(); }
    QVariant nodeValue(int node) const override { return m_tree->nodeValue(node); }
    QString valueText(double size) const override { return m_tree->valueText(size); }

private:
    SpaceItem m_root;
    std::unique_ptr<SpaceMapTreeSource<SpaceItem>> m_tree;
};

}  // namespace

SpaceItem largeSampleTree(LargeTree kind) {
    int counter = 0;
    auto leaf = [&](const QString& parent) {
        const int i = counter++;
        return SpaceItem(parent + QStringLiteral("/f%1").arg(i), QStringLiteral("file%1.bin").arg(i), leafSize(i),
                         leafColor(i));
    };
    if (kind == LargeTree::Flat) {
        std::vector<SpaceItem> kids;
        kids.reserve(100000);
        for (int i = 0; i < 100000; ++i) kids.push_back(leaf(QStringLiteral("root")));
        return folder(QStringLiteral("root"), std::move(kids), 0);
    }
    if (kind == LargeTree::Folders) {
        std::vector<SpaceItem> dirs;
        for (int d = 0; d < 250; ++d) {
            std::vector<SpaceItem> kids;
            for (int i = 0; i < 400; ++i) kids.push_back(leaf(QStringLiteral("root/d%1").arg(d)));
            dirs.push_back(folder(QStringLiteral("root/folder%1").arg(d), std::move(kids), d));
        }
        return folder(QStringLiteral("root"), std::move(dirs), 0);
    }
    // Six levels: 7 x 7 x 7 x 7 x 7 x 6 = 100,842 leaves.
    std::function<SpaceItem(const QString&, int)> grow = [&](const QString& id, int level) {
        std::vector<SpaceItem> kids;
        const int fan = level == 5 ? 6 : 7;
        for (int i = 0; i < fan; ++i) {
            if (level == 5) kids.push_back(leaf(id));
            else kids.push_back(grow(id + QStringLiteral("/dir%1").arg(i), level + 1));
        }
        return folder(id, std::move(kids), level);
    };
    return grow(QStringLiteral("root"), 0);
}

std::shared_ptr<SpaceMapSource> largeSampleSource(LargeTree kind) { return std::make_shared<LargeSource>(kind); }

}  // namespace orvia::spacemap
