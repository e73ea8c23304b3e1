// The themed table at 100,000 rows × 4 columns, under Xvfb: time to the
// table's first frame in a shown window (and, apart, the window's own
// start), the longest frame while scrolling top to bottom in 200 steps, the
// longest frame when the host swaps in a re-sorted copy, and the live row
// items against the rows that fit. Prints one line per figure.
//   orvia_table_bench [rows]
#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "quickbench.h"

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

namespace {

// Rows made from their index; `reversed` is the host's re-sorted copy.
class BenchRows : public QAbstractListModel {
public:
    BenchRows(int count, bool reversed) : m_count(count), m_reversed(reversed) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int n = m_reversed ? m_count - 1 - index.row() : index.row();
        switch (role) {
        case Qt::UserRole: return n;
        case Qt::UserRole + 1: return QStringLiteral("%1 Alma Road").arg(n);
        case Qt::UserRole + 2: return QStringLiteral("Region %1").arg(n % 97);
        case Qt::UserRole + 3: return QStringLiteral("%1 KB").arg((n * 7919) % 100000);
        }
        return {};
    }
    QHash<int, QByteArray> roleNames() const override {
        return {
            {Qt::UserRole, "id"}, {Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "region"}, {Qt::UserRole + 3, "size"}};
    }

private:
    int m_count;
    bool m_reversed;
};

double waitFrame(QQuickView& view) {
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    view.update();
    loop.exec();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    bench::renderWithoutVsync();
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    BenchRows rows(count, false);
    BenchRows sorted(count, true);

    // The window first shows an empty page, as an application window does
    // before a screen puts a table in it: that first frame carries the
    // process's one-time costs (the QML engine, the GL driver, the shader
    // compiles of a first frame), reported on their own line.
    QElapsedTimer windowStart;
    windowStart.start();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent page(view.engine());
    page.setData("import QtQuick\nRectangle { color: \"white\"; Text { x: 8; y: 8; text: \"Rows\" } }", QUrl());
    auto* pageRoot = qobject_cast<QQuickItem*>(page.create());
    if (!pageRoot) {
        std::fprintf(stderr, "%s\n", qPrintable(page.errorString()));
        return 1;
    }
    view.setContent(QUrl(), &page, pageRoot);
    view.resize(1000, 700);
    view.show();
    waitFrame(view);
    const double start = windowStart.nsecsElapsed() / 1e6;

    // The table's first frame: loading the kit's types, making the table
    // and drawing it in the shown window.
    QElapsedTimer firstFrame;
    firstFrame.start();
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import Orvia
        Item {
            property alias rows: table.rows
            readonly property ThemedTable table: table
            anchors.fill: parent
            ThemedTable {
                id: table
                anchors.fill: parent
                striped: true
                columns: [
                    TableCol { title: "Id"; width: 90; cell: Component { Text { required property var row; text: row.id } } },
                    TableCol { title: "Name"; cell: Component { Text { required property var row; text: row.name } } },
                    TableCol { title: "Region"; width: 140; cell: Component { Text { required property var row; text: row.region } } },
                    TableCol { title: "Size"; width: 100; align: Qt.AlignRight | Qt.AlignVCenter
                               cell: Component { Text { required property var row; text: row.size } } }
                ]
            }
        })",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("rows"), QVariant::fromValue<QObject*>(&rows)}}));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(pageRoot);
    waitFrame(view);
    const double first = firstFrame.nsecsElapsed() / 1e6;

    auto* table = root->property("table").value<QQuickItem*>();
    auto* body = table ? table->findChild<QQuickItem*>(QStringLiteral("body")) : nullptr;
    if (!body) {
        std::fprintf(stderr, "no table body\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i) waitFrame(view);
    double scrollWorst = 0;
    int worstStep = 0;
    const double end = body->property("contentHeight").toDouble() - body->height();
    for (int step = 1; step <= 200; ++step) {
        body->setProperty("contentY", end * step / 200.0);
        const double frame = waitFrame(view);
        if (frame > scrollWorst) {
            scrollWorst = frame;
            worstStep = step;
        }
    }
    // A second pass over the same rows: what remains once every draw state
    // has been met (the renderer builds a pipeline the first time it needs
    // one, which llvmpipe compiles with LLVM inside that frame).
    double secondWorst = 0;
    for (int step = 199; step >= 0; --step) {
        body->setProperty("contentY", end * step / 200.0);
        secondWorst = std::max(secondWorst, waitFrame(view));
    }
    root->setProperty("rows", QVariant::fromValue<QObject*>(&sorted));
    const double swap = waitFrame(view);
    int live = 0;
    const auto items = body->property("contentItem").value<QQuickItem*>()->childItems();
    for (QQuickItem* item : items)
        if (item->objectName().startsWith(QLatin1String("row-")) && item->isVisible()) ++live;
    const int fit = int(body->height() / 38) + 1;

    std::printf("themed table, %d rows x 4 columns, 1000 x 700\n", count);
    std::printf("window start (engine, GL, an empty page's first frame): %.1f ms\n", start);
    std::printf("first frame of the table in the shown window: %.1f ms (goal < 300)\n", first);
    std::printf("longest frame scrolling top to bottom in 200 steps: %.1f ms (goal < 50), at step %d, %.0f px down\n",
                scrollWorst, worstStep, end * worstStep / 200.0);
    std::printf("longest frame scrolling back up, a second pass: %.1f ms\n", secondWorst);
    std::printf("frame after swapping in a re-sorted copy: %.1f ms (goal < 50)\n", swap);
    std::printf("live row items: %d (rows that fit: %d)\n", live, fit);
    return 0;
}
