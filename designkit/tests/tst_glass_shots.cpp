// Renders the glass, wallpaper, backdrop and phone-screen samples of the shot
// list in both schemes on the OpenGL scene graph (Xvfb: Mesa llvmpipe), fails on any QML
// warning, checks that every material there is really blurred, and saves each
// picture in the test's temporary folder (`make shots` draws the ones a
// person looks at).
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "appearance.h"
#include "testhome.h"

// Links the statically built Orvia QML module so that "import Orvia" resolves in the samples.
Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

namespace {

// SHOTS_SOURCE_DIR is a build-time macro; the samples are loaded from the source tree, not from
// resources.
QString samplesFolder() { return QStringLiteral(SHOTS_SOURCE_DIR "/samples"); }

// Walks the whole item tree and gathers each visible item whose type is a QML-defined Material,
// matched by the generated class name or by inheritance from it. Hidden materials are left out,
// and so is nothing below them.
void collectMaterials(QQuickItem* root, QList<QQuickItem*>& out) {
    if (root->inherits("Material_QMLTYPE_0") ||
        QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String("Material_QML")))
        if (root->isVisible()) out << root;
    for (QQuickItem* child : root->childItems()) collectMaterials(child, out);
}

}  // namespace

class TestGlassShots : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row, so any QML warning in any shot fails the test.
    void init() { orvia::test::failOnQmlWarnings(); }

    void render_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        const struct {
            const char* name;
            const char* file;
            QSize size;
        } shots[] = {
            {"glass-surfaces", "glass/GlassSurfacesShot.qml", {1200, 760}},
            {"glass-controls", "glass/GlassControlsShot.qml", {1200, 900}},
            {"glass-materials", "glass/GlassMaterialsShot.qml", {1200, 700}},
            {"glass-modal", "glass/GlassModalShot.qml", {800, 520}},
            {"glass-photo-header", "glass/GlassPhotoHeaderShot.qml", {820, 520}},
            {"wallpaper-fills", "glass/WallpaperFillsShot.qml", {1200, 420}},
            {"backdrops", "glass/BackdropsShot.qml", {1200, 520}},
            {"mobile-wallpaper-card", "glass/MobileWallpaperCardShot.qml", {380, 460}},
            {"mobile-browse", "mobile/BrowseShot.qml", {290, 540}},
            {"mobile-browse-scrolled", "mobile/BrowseScrolledShot.qml", {290, 540}},
            {"mobile-media", "mobile/MediaShot.qml", {290, 540}},
            {"mobile-map", "mobile/MapShot.qml", {290, 540}},
            {"mobile-controls", "mobile/MobileControlsShot.qml", {1200, 900}},
        };
        // Every shot is listed twice, light rows first; the row name ends with the scheme, which
        // render reads back.
        for (const char* scheme : {"light", "dark"})
            for (const auto& s : shots)
                QTest::addRow("%s-%s", s.name, scheme)
                    << QStringLiteral("%1-%2").arg(QLatin1String(s.name), QLatin1String(scheme))
                    << QString::fromLatin1(s.file) << s.size;
    }

    void render() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        // Appearance is a shared singleton: the scheme chosen here stays in force until the reset
        // at the end of the row.
        Appearance::instance().setPreferredScheme(name.endsWith(QLatin1String("dark")) ? QStringLiteral("dark")
                                                                                       : QStringLiteral("light"));
        QQuickView view;
        QStringList warnings;
        // Engine warnings are gathered here and checked after the picture is saved, so a failing
        // row still leaves its image behind.
        connect(view.engine(), &QQmlEngine::warnings, this, [&](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root item follows the window size, so the resize below sets the size of the shot.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl::fromLocalFile(QDir(samplesFolder()).filePath(file)));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Under the software renderer the blur check below could not pass, so such rows are
        // skipped, not failed.
        if (view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("the software renderer draws no blur; run under Xvfb");
        // Six swapped frames must pass before the grab; a frame that does not swap within five
        // seconds fails the row.
        for (int i = 0; i < 6; ++i) {
            QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
            view.update();
            QVERIFY(swapped.wait(5000));
        }
        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());
        // Saved and read back in the test's own folder: `make shots` owns
        // <build>/shots, and a test writing there would race it.
        QTemporaryDir out(orvia::test::folderTemplate());
        QVERIFY(out.isValid());
        const QString saved = out.filePath(name + QStringLiteral(".png"));
        QVERIFY(image.save(saved));
        // Reading the file back confirms that the saved PNG decodes at the grabbed size.
        QCOMPARE(QImage(saved).size(), image.size());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QList<QQuickItem*> materials;
        collectMaterials(view.rootObject(), materials);
        // A material with a backdrop object must report itself blurred; one with no backdrop is
        // exempt.
        for (QQuickItem* material : materials)
            QVERIFY2(material->property("blurred").toBool() || !material->property("backdrop").value<QObject*>(),
                     "a material under a backdrop drew its fallback fill");
        // Restores the shared appearance for the next row; a row that failed earlier returns
        // before this point.
        Appearance::instance().setPreferredScheme(QString());
        Appearance::instance().setReduceMotion(false);  // a shot may hold motion still
    }
};

QTEST_MAIN(TestGlassShots)
#include "tst_glass_shots.moc"
