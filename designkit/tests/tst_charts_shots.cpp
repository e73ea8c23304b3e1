// Renders the charts' shots of the shot list in both schemes on the OpenGL
// scene graph (Xvfb: Mesa llvmpipe) as the shots program does (window
// colour of the scheme, a few frames to settle), fails on any QML warning
// or an empty picture, and saves each in the test's temporary folder (`make
// shots` draws the ones a person looks at).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "appearance.h"
#include "testhome.h"

#include <memory>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

namespace {

QString samplesFolder() { return QStringLiteral(SHOTS_SOURCE_DIR "/samples/charts"); }

// Shot lines of the charts' area in shots/list.txt.
QList<std::tuple<QString, QString, QSize>> chartShots() {
    QFile list(QStringLiteral(SHOTS_SOURCE_DIR "/list.txt"));
    QList<std::tuple<QString, QString, QSize>> shots;
    if (!list.open(QIODevice::ReadOnly)) return shots;
    for (const QByteArray& raw : list.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).simplified().split(QLatin1Char(' '));
        if (f.size() != 3 ||
            !(f[0].startsWith(QLatin1String("charts-")) || f[0].startsWith(QLatin1String("forcegraph-"))))
            continue;
        const QStringList wh = f[2].split(QLatin1Char('x'));
        shots.append({f[0], f[1], QSize(wh.value(0).toInt(), wh.value(1).toInt())});
    }
    return shots;
}

}  // namespace

class TestChartShots : public QObject {
    Q_OBJECT

private slots:
    void init() { orvia::test::failOnQmlWarnings(); }

    void render_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        const auto shots = chartShots();
        QVERIFY(shots.size() >= 10);
        for (const char* scheme : {"light", "dark"})
            for (const auto& [name, source, size] : shots)
                QTest::addRow("%s-%s", qPrintable(name), scheme)
                    << QStringLiteral("%1-%2").arg(name, QLatin1String(scheme)) << source << size;
    }

    void render() {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QSize, size);
        const bool dark = name.endsWith(QLatin1String("dark"));
        Appearance::instance().setPreferredScheme(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        QQmlEngine engine;
        QStringList warnings;
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        const QUrl url = source.startsWith(QLatin1String("qrc:"))
                             ? QUrl(source)
                             : QUrl::fromLocalFile(QDir(samplesFolder()).filePath(QFileInfo(source).fileName()));
        QQmlComponent component(&engine, url);
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        QVERIFY(item);
        QQuickWindow window;
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(size));
        window.setColor(dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(0xec, 0xec, 0xec));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 6; ++i) {
            QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
            window.update();
            QVERIFY(swapped.wait(5000));
        }
        const QImage image = window.grabWindow();
        QVERIFY(!image.isNull());
        // Something besides the window colour was drawn.
        const QRgb ground = image.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 3)
            for (int x = 0; x < image.width() && !drawn; x += 3) drawn = image.pixel(x, y) != ground;
        QVERIFY2(drawn, "an empty picture");
        // Saved and read back in the test's own folder: `make shots` owns
        // <build>/shots, and a test writing there would race it.
        QTemporaryDir out(orvia::test::folderTemplate());
        QVERIFY(out.isValid());
        const QString saved = out.filePath(name + QStringLiteral(".png"));
        QVERIFY(image.save(saved));
        QCOMPARE(QImage(saved).size(), image.size());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        Appearance::instance().setPreferredScheme(QString());
    }
};

QTEST_MAIN(TestChartShots)
#include "tst_charts_shots.moc"
