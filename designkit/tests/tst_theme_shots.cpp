// Renders the surface sheet (every surface style and themed fill, light and
// dark, over a wallpaper; `make shots` saves it for a person to look at) and
// checks that the styles really draw apart and that the materials blur the
// wallpaper. Runs on the OpenGL scene graph (under Xvfb: Mesa llvmpipe); the
// software renderer draws no shader effects.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "apptheme.h"
#include "testhome.h"
#include "userdefaults.h"

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

class TestThemeShots : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The colour at a point of an item given in fractions of its size.
    static QColor at(const QImage& image, QQuickItem* item, double fx, double fy) {
        const QPointF p = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
        const qreal dpr = image.devicePixelRatio();
        return image.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
    }
    static QColor centreOf(const QImage& image, QQuickItem* item) { return at(image, item, 0.5, 0.25); }

    static int distance(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }

    static void collectMaterials(QQuickItem* root, QList<QQuickItem*>& out) {
        if (root->objectName() == QLatin1String("blurMaterial") && root->isVisible()) out << root;
        for (QQuickItem* child : root->childItems()) collectMaterials(child, out);
    }

    // Repeater delegates are children in the item tree, not QObject children.
    static QQuickItem* findItem(QQuickItem* root, const QString& name) {
        if (root->objectName() == name) return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = findItem(child, name)) return found;
        return nullptr;
    }

private slots:
    void init() { orvia::test::failOnQmlWarnings(); }

    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("settings.json")));
        AppTheme& theme = AppTheme::shared();
        theme.setSidebar(PanelStyle(QStringLiteral("#333B47"), 0.6));
        theme.setCenter(PanelStyle(QStringLiteral("#1F3829"), 0.7));
    }

    void surfaceSheet() {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Orvia/glass/previews/ThemeSurfaceSheet.qml")));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.resize(view.rootObject()->size().toSize());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("the software renderer draws no blur; run under Xvfb without QT_QUICK_BACKEND=software");
        // A few frames, so every material has found its place on the backdrop.
        for (int i = 0; i < 4; ++i) {
            QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
            view.update();
            QVERIFY(swapped.wait(5000));
        }
        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());

        QList<QQuickItem*> materials;
        collectMaterials(view.rootObject(), materials);
        QVERIFY(materials.size() >= 16);
        for (QQuickItem* material : materials)
            QVERIFY2(material->property("blurred").toBool(), "a material drew its fallback fill");

        auto tile = [&](bool dark, SurfaceStyle style) {
            const QString name = QStringLiteral("surface-%1-%2").arg(dark ? "dark" : "light").arg(int(style));
            QQuickItem* item = findItem(view.rootObject(), name);
            return item ? centreOf(image, item) : QColor();
        };
        const QColor solidLight = tile(false, SurfaceStyle::Solid);
        const QColor solidDark = tile(true, SurfaceStyle::Solid);
        QVERIFY(solidLight.isValid() && solidDark.isValid());
        QVERIFY(solidLight.lightness() > solidDark.lightness() + 100);
        // Material styles show the wallpaper through; the solid one does not.
        QVERIFY(tile(false, SurfaceStyle::UltraThin) != solidLight);
        QVERIFY(tile(true, SurfaceStyle::Frosted) != tile(true, SurfaceStyle::UltraThin));
        // Through a blur the wallpaper's colours vary across one tile (this one
        // lies half over the yellow disc); a flat fill would not.
        QQuickItem* standard = findItem(view.rootObject(),
                                        QStringLiteral("surface-light-%1").arg(int(SurfaceStyle::Standard)));
        QVERIFY(standard);
        QVERIFY(distance(at(image, standard, 0.1, 0.5), at(image, standard, 0.9, 0.5)) > 30);
    }
};

QTEST_MAIN(TestThemeShots)
#include "tst_theme_shots.moc"
