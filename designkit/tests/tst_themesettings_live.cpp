// One theme, live: the studio, an embedded settings page and the phone editor
// side by side on the shared theme. A click in one moves the marks in the
// others and recolours the studio's sample at once; a new theme over the
// same settings file then reads every edit back.
#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQuickTest>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "apptheme.h"
#include "testhome.h"
#include "themesettings.h"
#include "themevocabulary.h"
#include "themestudiomodel.h"
#include "userdefaults.h"

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

class TestThemeLive : public QObject {
    Q_OBJECT

private slots:
    void init() { orvia::test::failOnQmlWarnings(); }
    void oneThemeAcrossTheViews();

private:
    // Delegates and loaded items hang in the item tree only.
    static QQuickItem* lookUp(QQuickItem* root, QLatin1String name) {
        if (root->objectName() == name) return root;
        const QList<QQuickItem*> children = root->childItems();
        for (QQuickItem* child : children)
            if (QQuickItem* found = lookUp(child, name)) return found;
        return nullptr;
    }
    QQuickItem* find(const char* name) const {
        QQuickItem* item = lookUp(m_root, QLatin1String(name));
        if (!item) qWarning("no item named %s", name);
        return item;
    }
    // Clicks the middle of a placed, visible item.
    bool click(const char* name) {
        // Editors are built when their target is selected: wait for the item.
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = lookUp(m_root, QLatin1String(name))) != nullptr; })) return false;
        // Placed: nothing in the window still waits to lay out its items (a Row
        // places its children when it is polished).
        if (!QTest::qWaitFor([&] {
                return item->isVisible() && item->width() > 0 && item->mapToScene({}).x() > 0 &&
                       !QQuickTest::qIsPolishScheduled(m_view.get());
            }))
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    bool selected(const char* name) const {
        QQuickItem* item = find(name);
        return item && item->property("isSelected").toBool();
    }
    // The accent's mark in all three views, and nowhere else.
    void checkAccentMarks(const QString& title) {
        const QVariantList accents = ThemeVocabulary().accentColors();
        for (const QVariant& v : accents) {
            const QString t = v.toMap().value(QStringLiteral("title")).toString();
            const bool expected = t == title;
            for (const QString& prefix : {QStringLiteral("theme.studio.accent."), QStringLiteral("theme.accent."),
                                          QStringLiteral("mobiletheme.accent.")}) {
                if (prefix.startsWith(QLatin1String("mobile")) && t == QLatin1String("System")) continue;
                const QByteArray name = (prefix + t).toUtf8();
                QVERIFY2(find(name.constData()), name.constData());
                QCOMPARE(selected(name.constData()), expected);
            }
        }
        QQuickItem* confirm = find("studioSampleConfirm");
        QVERIFY(confirm);
        const bool dark = confirm->property("dark").toBool();
        QCOMPARE(confirm->property("tint").value<QColor>(),
                 StudioValues::accentColor(AppTheme::shared().accentColor(), dark));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
    QQuickItem* m_root = nullptr;
};

void TestThemeLive::oneThemeAcrossTheViews() {
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_view->engine());
    component.setData(R"(
        import QtQuick
        import Orvia
        Item {
            width: 1600; height: 1200
            ThemeStudio { objectName: "studio"; width: 900; height: 760 }
            ThemeSettingsView { x: 905; width: 350; embedded: true; showPreview: false }
            MobileThemeSettingsStack { x: 1258; width: 340; height: 1200 }
        }
    )",
                      QUrl());
    m_root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, m_root);
    m_view->resize(1600, 1200);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    auto* studio = m_root->findChild<QObject*>(QStringLiteral("studio"))->property("model").value<ThemeStudioModel*>();
    QVERIFY(studio);

    // An accent picked in any one view marks it in all three.
    QVERIFY(click("theme.studio.accent.Orange"));
    QCOMPARE(AppTheme::shared().accentColor(), AppAccentColor::Orange);
    checkAccentMarks(QStringLiteral("Orange"));
    QVERIFY(click("theme.accent.Teal"));
    checkAccentMarks(QStringLiteral("Teal"));
    QVERIFY(click("mobiletheme.accent.Pink"));
    checkAccentMarks(QStringLiteral("Pink"));

    // More edits, each from another view.
    QVERIFY(click("theme.appearance.Dark"));
    QCOMPARE(AppTheme::shared().appearance(), AppearanceMode::Dark);
    QVERIFY(selected("theme.studio.appearance.Dark"));
    QVERIFY(!selected("theme.studio.appearance.System"));
    studio->select(StudioTargets::Target::Surfaces);
    QVERIFY(click("theme.studio.surface.Frosted"));
    QCOMPARE(AppTheme::shared().surfaceStyle(), SurfaceStyle::Frosted);
    QVERIFY(selected("theme.surface.Frosted"));
    studio->select(StudioTargets::Target::Sidebar);
    QVERIFY(click("studioTint.Slate"));
    QVERIFY(AppTheme::shared().sidebar().tintHex.has_value());
    QVERIFY(click("mobiletheme.composer.Blue"));
    QVERIFY(AppTheme::shared().composerTintHex().has_value());

    // The next start reads every setting back as the views left it. QSettings
    // keeps each file it has opened in memory for the whole process, so read
    // a copy under a new name: that one comes from the bytes on disk.
    // (What the views wrote is saved once the burst of writes ends; the
    // program saves the rest when it quits.)
    UserDefaults::standard().flush();
    const QString copy = m_dir.filePath(QStringLiteral("next-start.json"));
    QVERIFY(QFile::copy(UserDefaults::standard().storageFile(), copy));
    UserDefaults again(nullptr);
    again.setStorageFile(copy);
    AppTheme reread(again);
    const QMetaObject* meta = &AppTheme::staticMetaObject;
    int compared = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable()) continue;
        const QVariant live = property.read(&AppTheme::shared());
        const QVariant read = property.read(&reread);
        QVERIFY2(live == read, property.name());
        ++compared;
    }
    QVERIFY(compared > 10);
}

QTEST_MAIN(TestThemeLive)
#include "tst_themesettings_live.moc"
