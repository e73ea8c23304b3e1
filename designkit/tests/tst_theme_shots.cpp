// Renders the surface sheet (every surface style and themed fill, light and
// dark, over a wallpaper; `make shots` saves it for a person to look at) and
// checks that the styles really draw apart.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "apptheme.h"
#include "userdefaults.h"

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

class TestThemeShots : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static QColor centreOf(const QImage& image, QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 4));
        const qreal dpr = image.devicePixelRatio();
        return image.pixelColor(int(centre.x() * dpr), int(centre.y() * dpr));
    }

    // Repeater delegates are children in the item tree, not QObject children.
    static QQuickItem* findItem(QQuickItem* root, const QString& name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = findItem(child, name))
                return found;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("settings.json")));
        AppTheme& theme = AppTheme::shared();
        theme.setSidebar(PanelStyle(QStringLiteral("#333B47"), 0.6));
        theme.setCenter(PanelStyle(QStringLiteral("#1F3829"), 0.7));
    }

    void surfaceSheet()
    {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Orvia/theme/ThemeSurfaceSheet.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty()
                                                                ? QString() : view.errors().first().toString()));
        view.resize(view.rootObject()->size().toSize());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());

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

    }
};

QTEST_MAIN(TestThemeShots)
#include "tst_theme_shots.moc"
