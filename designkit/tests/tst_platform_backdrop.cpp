// The window's backdrop captures and blurs only while a material can show
// the blur: with reduce transparency every material is a plain fill, and the
// backdrop must not keep paying for a blur nobody draws.
#include "appearance.h"
#include "testhome.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Links the statically built Orvia QML plugin into the test, so the inline QML's import Orvia
// resolves.
Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using orvia::Appearance;

class BackdropTest : public QObject {
    Q_OBJECT

private slots:
    void init() { orvia::test::failOnQmlWarnings(); }

    // Runs after each test even when an assertion failed midway, so the shared Appearance never
    // keeps reduce transparency on for later tests.
    void cleanup() { Appearance::instance().setReduceTransparency(false); }

    void reduceTransparencyStopsTheCapture() {
        QQmlEngine engine;
        // qrc:/qt/qml is where Qt places the resources of QML modules built into the binary, so
        // the Orvia module is found there.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The wrapper Item hands the MaterialBackdrop to its descendants through
        // Environment.overrides, so the Material card can reach the backdrop it blurs from. The
        // aliases expose both items to C++ as properties of the root.
        component.setData(R"(
            import QtQuick
            import Orvia
            Window {
                width: 200; height: 100
                property alias backdrop: backdrop
                property alias card: card
                Item {
                    anchors.fill: parent
                    Environment.overrides: ({ materialBackdrop: backdrop })
                    Rectangle { id: wallpaper; anchors.fill: parent; color: "orange" }
                    MaterialBackdrop { id: backdrop; anchors.fill: parent; source: wallpaper }
                    Material { id: card; x: 20; y: 20; width: 100; height: 50 }
                }
            })",
                          QUrl());
        // The unique_ptr owns the created window and deletes it when the test returns, including
        // on an early QVERIFY or QSKIP return.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Only a hardware-backed scene graph draws the blur, so the checks below would mean
        // nothing under the software renderer.
        if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("the software renderer draws no blur; run under Xvfb without QT_QUICK_BACKEND=software");

        auto* backdrop = root->property("backdrop").value<QObject*>();
        auto* card = root->property("card").value<QObject*>();
        auto* blurred = backdrop->property("blurred").value<QObject*>();
        QVERIFY(backdrop && card && blurred);
        // This is the baseline with transparency allowed: the backdrop is effective, the card
        // draws blurred and the blur has a source item to capture.
        QVERIFY(backdrop->property("effective").toBool());
        QVERIFY(card->property("blurred").toBool());
        QVERIFY(blurred->property("sourceItem").value<QQuickItem*>());

        // With reduce transparency on, the change shows at once, with no frame waited for. The
        // card stops blurring, the backdrop is no longer effective and the blur loses its source,
        // so nothing is captured.
        Appearance::instance().setReduceTransparency(true);
        QVERIFY(!card->property("blurred").toBool());
        QVERIFY(!backdrop->property("effective").toBool());
        QVERIFY(!blurred->property("sourceItem").value<QQuickItem*>());

        // Switching back must restore both the card's blur and the capture source, so nothing is
        // lost while the switch is on.
        Appearance::instance().setReduceTransparency(false);
        QVERIFY(card->property("blurred").toBool());
        QVERIFY(blurred->property("sourceItem").value<QQuickItem*>());
    }
};

QTEST_MAIN(BackdropTest)
#include "tst_platform_backdrop.moc"
