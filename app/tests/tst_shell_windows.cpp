// The program's windows: sizes, menus, and one change of the scheme or the
// surface restyling every open window at once.
#include "application.h"
#include "appearance.h"
#include "fakeshellmodels.h"
#include "mainwindowmodel.h"
#include "surfacestyle.h"
#include "testhome.h"
#include "userdefaults.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelvaro::app::kAboutWindowUrl;
using kelvaro::app::kMainWindowUrl;
using kelvaro::app::kSettingsWindowUrl;
using orvia::UserDefaults;

// Each slot builds its windows from its own QQmlEngine or QQuickView, so no window outlives the
// test that made it, and init runs before every slot, so each one starts from an empty store of
// user defaults.
class ShellWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickWindow> make(QQmlEngine& engine, const char* url) {
        // The component resolves its imports through the engine passed in, so the qrc import path
        // must be added to that engine before make is called.
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
        // The cast yields null both when creation fails and when the root object is not a window;
        // either way the errors are logged and an empty pointer is returned, which every caller
        // checks with QVERIFY before use.
        auto* window = qobject_cast<QQuickWindow*>(component.create());
        if (!window) qWarning() << component.errorString();
        // The caller owns the window; it is a local declared after the engine, so it is destroyed
        // before the engine that created it.
        return std::unique_ptr<QQuickWindow>(window);
    }
    // Reads the window's QML "scheme" property as text, which the tests compare with "light",
    // "dark" or the desktop's own scheme.
    static QString scheme(QObject* w) { return w->property("scheme").toString(); }

private slots:
    void init() {
        // Called first, before any QML is loaded by the test that follows.
        orvia::test::failOnQmlWarnings();
        // Every stored key is removed so no colorScheme or surface value carries over from an
        // earlier test; the checks in schemeAndSurfaceRestyleEveryWindow that expect the desktop's
        // scheme with nothing stored depend on this.
        for (const QString& key : UserDefaults::standard().keys()) UserDefaults::standard().remove(key);
    }

    void sizes() {
        QQmlEngine engine;
        // Without this import path the window QML cannot find its modules in the resources, and
        // make returns null.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto main = make(engine, kMainWindowUrl);
        auto settings = make(engine, kSettingsWindowUrl);
        // Both windows must exist before the size checks below dereference them.
        QVERIFY(main && settings);
        QCOMPARE(main->size(), QSize(1100, 750));
        QCOMPARE(main->minimumSize(), QSize(900, 650));
        QCOMPARE(settings->size(), QSize(480, 720));
        // With minimum and maximum equal to the size, Settings cannot be resized away from 480 by
        // 720.
        QCOMPARE(settings->minimumSize(), QSize(480, 720));
        QCOMPARE(settings->maximumSize(), QSize(480, 720));
    }

    // A disabled button's text fades in both schemes ("Add Name" with an
    // empty field beside the enabled "Add File…").
    void disabledControlsFade() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto settings = make(engine, kSettingsWindowUrl);
        QVERIFY(settings);
        // Walks the Settings tree breadth first: each visited item appends its children to the
        // list that the index loop is still reading, and the palette's buttonText colour of the
        // first button that matches is returned, or an invalid colour if no button matches or it
        // has no palette.
        auto buttonText = [&](auto match) {
            QList<QQuickItem*> items{settings->contentItem()};
            for (qsizetype i = 0; i < items.size(); ++i) {
                QQuickItem* item = items[i];
                items += item->childItems();
                // Matching on the C++ class name covers every Qt Quick Controls button type,
                // whatever its QML type.
                if (item->inherits("QQuickAbstractButton") && match(item)) {
                    auto* palette = qvariant_cast<QObject*>(item->property("palette"));
                    return palette ? palette->property("buttonText").value<QColor>() : QColor();
                }
            }
            return QColor();
        };
        // 1 and 2 are the stored values other than the 0 used elsewhere for following the desktop,
        // so both fixed schemes are covered.
        for (const qint64 colorScheme : {1, 2}) {
            // The value is stored before the buttons are looked up, so both colours are read after
            // the window has restyled for this scheme.
            UserDefaults::standard().setValue(QStringLiteral("colorScheme"), colorScheme);
            const QColor disabled = buttonText(
                [](QQuickItem* i) { return i->objectName() == QLatin1String("addName") && !i->isEnabled(); });
            const QColor enabled = buttonText([](QQuickItem* i) {
                return i->property("text").toString() == QStringLiteral("Add File…") && i->isEnabled();
            });
            QVERIFY(disabled.isValid() && enabled.isValid());
            // On failure the message shows the disabled colour's name.
            QVERIFY2(disabled != enabled, qPrintable(disabled.name()));
        }
    }

    // After a compare the header holds "Clear Results" too; at the smallest
    // window nothing in it overlaps and the commands stay inside the window.
    void headerFitsTheSmallestWindow() {
        using namespace kelvaro::app;
        // A raw pointer is kept so the test can still drive the fake after ownership passes into
        // the unique_ptr inside ScreenModels; it stays valid as long as model lives.
        auto* compare = new test::FakeCompareModel;
        MainWindowModel model{
            ScreenModels{std::unique_ptr<ComparePort>(compare), std::make_unique<test::FakeDuplicatesModel>(),
                         std::make_unique<test::FakeDiskSpaceModel>()},
            nullptr};
        // Moving the compare fake to a complete status is what makes showsClearResults true, which
        // is checked before any layout is measured.
        compare->move(ScanStatus::complete, 7);
        QVERIFY(model.showsClearResults());
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Initial properties are set before setSource so the root object gets its models when it
        // is created.
        view.setInitialProperties({{QStringLiteral("models"), QVariant::fromValue(&model)}});
        // With this mode the root item takes each size passed to view.resize, so the header is
        // laid out at each width tested.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kelvaro/Shell/ContentView.qml")));
        QVERIFY(view.rootObject());
        // 900 is the main window's minimum width and 1100 its default; both are tested at the
        // minimum height of 650.
        for (const int width : {900, 1100}) {
            view.resize(width, 650);
            view.show();
            // Geometry is read only once the window is exposed, after layout has run.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            // Left to right in the header: the tabs, then each visible command.
            auto typeIs = [](QQuickItem* item, const char* type) {
                // QML-defined types carry a generated suffix on their class name, so a prefix
                // match is used.
                return QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type));
            };
            QQuickItem* header = nullptr;
            // If more than one item matches, the last one found is used.
            for (QQuickItem* item : view.rootObject()->findChildren<QQuickItem*>())
                if (typeIs(item, "ShellHeader")) header = item;
            QVERIFY(header);
            QList<QRectF> boxes;
            QList<QQuickItem*> items{header};
            for (qsizetype i = 0; i < items.size(); ++i) {
                QQuickItem* item = items[i];
                // An invisible item is skipped before its children are appended, so hidden
                // subtrees add no boxes.
                if (!item->isVisible()) continue;
                items += item->childItems();
                const QString text = item->property("text").toString();
                if (typeIs(item, "ShellTabButton") || typeIs(item, "AppMenuButton") ||
                    (item->inherits("QQuickAbstractButton") &&
                     (text == QStringLiteral("Clear Results") || text == QStringLiteral("Compare Folders"))))
                    boxes << item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            }
            // Sorting by left edge lets the overlap check look only at neighbours.
            std::sort(boxes.begin(), boxes.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
            QCOMPARE(boxes.size(), 7);  // four tabs, three commands
            // Boxes may touch but not overlap; a failure names the index and the width being
            // tested.
            for (qsizetype i = 1; i < boxes.size(); ++i)
                QVERIFY2(boxes[i - 1].right() <= boxes[i].left(),
                         qPrintable(QStringLiteral("%1 at %2").arg(i).arg(width)));
            // The last command must end at least 16 px before the window edge, so at 900 wide its
            // right edge can be at most 884.
            QVERIFY(boxes.last().right() <= width - 16);
        }
    }

    // Each tab shows its screen's view over the window's own model; a folder
    // from the disk-space screen becomes the duplicate screen's setup once
    // that screen has restored.
    void tabsShowTheirScreens() {
        using namespace kelvaro::app;
        // Built with its own default screen models, so the view models compared below belong to
        // this window.
        MainWindowModel model;
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setInitialProperties({{QStringLiteral("models"), QVariant::fromValue(&model)}});
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kelvaro/Shell/ContentView.qml")));
        QVERIFY(view.rootObject());
        view.resize(1100, 750);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Collects the loaded item of every Loader in the tree; exactly one such item per tab
        // means only the selected screen is loaded.
        const auto shownScreens = [&] {
            QList<QQuickItem*> shown;
            QList<QQuickItem*> items{view.rootObject()};
            for (qsizetype i = 0; i < items.size(); ++i) {
                items += items[i]->childItems();
                if (items[i]->inherits("QQuickLoader"))
                    if (auto* screen = items[i]->property("item").value<QQuickItem*>()) shown << screen;
            }
            return shown;
        };
        // Each row gives a tab name, the expected QML class prefix and the object that screen's
        // viewModel must be; the results tab takes the window model itself.
        const struct {
            const char* tab;
            const char* type;
            QObject* model;
        } screens[] = {
            {"compare", "SplitPaneCompareView", model.compareViewModel()},
            {"duplicates", "DuplicatesView", model.duplicatesViewModel()},
            {"diskSpace", "DiskSpaceView", model.diskSpaceViewModel()},
            {"results", "ResultsOverview", &model},
        };
        for (const auto& screen : screens) {
            // No wait follows the tab change: the loaded screen is inspected at once.
            model.setSelectedTab(QString::fromLatin1(screen.tab));
            const QList<QQuickItem*> shown = shownScreens();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(
                QString::fromLatin1(shown.front()->metaObject()->className()).startsWith(QLatin1String(screen.type)),
                shown.front()->metaObject()->className());
            // Compares object identity, not contents.
            QCOMPARE(shown.front()->property("viewModel").value<QObject*>(), screen.model);
        }

        model.setSelectedTab(QStringLiteral("diskSpace"));
        // onFindDuplicates is a callable member, checked to be set before it is invoked.
        QVERIFY(model.diskSpaceViewModel()->onFindDuplicates);
        // The home folder serves as a folder that exists on any machine.
        const QString folder = QDir::homePath();
        model.diskSpaceViewModel()->onFindDuplicates(folder);
        QCOMPARE(model.selectedTab(), QStringLiteral("duplicates"));
        // Polled because the folder arrives in the setup only later.
        QTRY_COMPARE(model.duplicatesViewModel()->setup()->folders(), QStringList{folder});
        // The handed-over folder sets up the duplicate screen but starts no scan.
        QCOMPARE(model.duplicatesViewModel()->status(), ScanStatus::idle);
        // Afterwards the seed reads empty.
        QCOMPARE(model.duplicatesSeed(), QString());
    }

    // Escape closes Settings (unless a typed name is not added yet) and
    // About; Ctrl+Q asks to quit from every kind of window.
    void windowKeys() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Shell is a single shared instance, so the spy counts quit requests from every window,
        // and the counts below are running totals.
        auto& shell = kelvaro::app::Shell::instance();
        QSignalSpy quits(&shell, &kelvaro::app::Shell::quitRequested);
        // Key events go to the active window, so each press is preceded by this; it returns false
        // if the window never becomes active, and every call is wrapped in QVERIFY.
        auto showActive = [](QQuickWindow* w) {
            w->show();
            w->requestActivate();
            return QTest::qWaitForWindowActive(w);
        };
        auto main = make(engine, kMainWindowUrl);
        auto settings = make(engine, kSettingsWindowUrl);
        auto about = make(engine, kAboutWindowUrl);
        QVERIFY(main && settings && about);
        for (QQuickWindow* w : {main.get(), settings.get(), about.get()}) {
            QVERIFY(showActive(w));
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        }
        // Three presses in three windows gave exactly three requests.
        QCOMPARE(quits.count(), 3);

        // From a main window with a sheet open over it, and with a second
        // main window open: one press, one request.
        auto second = make(engine, kMainWindowUrl);
        QVERIFY(second);
        QQmlComponent sheetComponent(&engine);
        // A modal, focus-taking Popup stands in for a sheet over the main window.
        sheetComponent.setData("import QtQuick.Controls\nPopup { modal: true; focus: true; width: 200; height: 120 }",
                               QUrl());
        // The popup is created with no parent object, so the unique_ptr owns and deletes it.
        std::unique_ptr<QObject> sheet(sheetComponent.create());
        QVERIFY2(sheet, qPrintable(sheetComponent.errorString()));
        // Setting the visual parent to the main window's content item places the popup inside that
        // window.
        sheet->setProperty("parent", QVariant::fromValue(main->contentItem()));
        // The second main window is activated first, so that main is the active window, with
        // another main window open, when the sheet opens.
        QVERIFY(showActive(second.get()));
        QVERIFY(showActive(main.get()));
        QMetaObject::invokeMethod(sheet.get(), "open");
        // Polled because opening may be animated.
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier);
        // The total goes from 3 to 4: the press gives exactly one request while a modal popup
        // holds the focus and two main windows are open.
        QCOMPARE(quits.count(), 4);
        QMetaObject::invokeMethod(sheet.get(), "close");
        // Polled because closing may be animated.
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(showActive(second.get()));
        QTest::keyClick(second.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quits.count(), 5);
        // Destroying the second main window now leaves only the first for the Escape check at the
        // end.
        second.reset();

        QVERIFY(showActive(settings.get()));
        QQuickItem* name = nullptr;
        QList<QQuickItem*> items{settings->contentItem()};
        // The search stops at the first item with this object name.
        for (qsizetype i = 0; i < items.size() && !name; ++i) {
            items += items[i]->childItems();
            if (items[i]->objectName() == QLatin1String("neverScanName")) name = items[i];
        }
        QVERIFY(name);
        // The field takes focus so that the typed keys reach it.
        name->forceActiveFocus();
        for (const Qt::Key key : {Qt::Key_T, Qt::Key_A, Qt::Key_X}) QTest::keyClick(settings.get(), key);
        // Confirms the keys arrived in the field before Escape is tried.
        QCOMPARE(name->property("text").toString(), QStringLiteral("tax"));
        QTest::keyClick(settings.get(), Qt::Key_Escape);
        QVERIFY(settings->isVisible());
        // Setting the property directly empties the field without typing.
        name->setProperty("text", QString());
        QTest::keyClick(settings.get(), Qt::Key_Escape);
        QVERIFY(!settings->isVisible());

        QVERIFY(showActive(about.get()));
        QTest::keyClick(about.get(), Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        // A main window stays.
        QVERIFY(showActive(main.get()));
        // Escape in a main window leaves it open.
        QTest::keyClick(main.get(), Qt::Key_Escape);
        QVERIFY(main->isVisible());
    }

    // "System" with a light and with a dark desktop: the main window, Settings
    // and About all take the desktop's scheme, never one of them its own.
    void systemSchemeSameInEveryWindow_data() {
        // desktopWindow is the palette's Window colour to install; expected is the scheme every
        // window should then report.
        QTest::addColumn<QColor>("desktopWindow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("light desktop") << QColor(0xec, 0xec, 0xec) << QStringLiteral("light");
        QTest::newRow("dark desktop") << QColor(0x24, 0x24, 0x24) << QStringLiteral("dark");
    }
    void systemSchemeSameInEveryWindow() {
        QFETCH(QColor, desktopWindow);
        QFETCH(QString, expected);
        // The original palette is saved, and the scope guard puts it back when the test leaves,
        // whether it passes, fails or skips, so later tests see the original palette.
        const QPalette before = QGuiApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Window, desktopWindow);
        QGuiApplication::setPalette(desktop);
        const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(before); });
        // The scheme may be read from a source other than the palette; if installing the palette
        // did not change it, the test cannot steer the desktop here and skips.
        if (orvia::Appearance::instance().systemScheme() != expected)
            QSKIP("the desktop portal names the scheme here; the palette is not read");

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // 0 is written explicitly, although init already emptied the store.
        UserDefaults::standard().setValue(QStringLiteral("colorScheme"), qint64(0));
        auto main = make(engine, kMainWindowUrl);
        auto settings = make(engine, kSettingsWindowUrl);
        auto about = make(engine, kAboutWindowUrl);
        QVERIFY(main && settings && about);
        for (QQuickWindow* w : {main.get(), settings.get(), about.get()}) QCOMPARE(scheme(w), expected);
        // The desktop changes while the windows are open: all follow.
        const QString other = expected == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
        desktop.setColor(QPalette::Window,
                         expected == QLatin1String("dark") ? QColor(0xec, 0xec, 0xec) : QColor(0x24, 0x24, 0x24));
        QGuiApplication::setPalette(desktop);
        // Checked with no wait: installing the palette must restyle all three windows before
        // setPalette returns.
        for (QQuickWindow* w : {main.get(), settings.get(), about.get()}) QCOMPARE(scheme(w), other);
    }

    void schemeAndSurfaceRestyleEveryWindow() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Two main windows and Settings, so a change that reached only the first window would
        // fail.
        auto first = make(engine, kMainWindowUrl);
        auto second = make(engine, kMainWindowUrl);
        auto settings = make(engine, kSettingsWindowUrl);
        QVERIFY(first && second && settings);
        // Read once and used both with nothing stored and after colorScheme is set back to 0.
        const QString desktop = orvia::Appearance::instance().systemScheme();

        // Nothing stored: every window follows the desktop, so "System"
        // never shows a dark main window beside a light Settings window.
        for (QQuickWindow* w : {first.get(), second.get(), settings.get()}) QCOMPARE(scheme(w), desktop);

        // With colorScheme set to 1 every window turns light at once, with no wait.
        UserDefaults::standard().setValue(QStringLiteral("colorScheme"), qint64(1));
        QCOMPARE(scheme(first.get()), QStringLiteral("light"));
        QCOMPARE(scheme(second.get()), QStringLiteral("light"));
        QCOMPARE(scheme(settings.get()), QStringLiteral("light"));

        // Surface 2 overrides the stored light scheme: every window reports dark and has the same
        // window colour, including Settings.
        UserDefaults::standard().setValue(QStringLiteral("surface"), qint64(2));
        for (QQuickWindow* w : {first.get(), second.get(), settings.get()}) {
            QCOMPARE(scheme(w), QStringLiteral("dark"));
            QCOMPARE(w->color(), kelvaro::app::WindowSurface::windowColor(2, true));
        }

        // Surface is set back to 1 before colorScheme changes; the window colour is then checked
        // on both main windows.
        UserDefaults::standard().setValue(QStringLiteral("surface"), qint64(1));
        UserDefaults::standard().setValue(QStringLiteral("colorScheme"), qint64(2));
        const QColor solidDark = kelvaro::app::WindowSurface::windowColor(1, true);
        QCOMPARE(first->color(), solidDark);
        QCOMPARE(second->color(), solidDark);
        // Setting colorScheme back to 0 returns every window to the desktop's scheme.
        UserDefaults::standard().setValue(QStringLiteral("colorScheme"), qint64(0));
        for (QQuickWindow* w : {first.get(), second.get(), settings.get()}) QCOMPARE(scheme(w), desktop);
    }
};

int main(int argc, char* argv[]) {
    // A QApplication is built here before the test object; qExec then runs the private slots in
    // order, calling init before each one.
    QApplication app(argc, argv);
    ShellWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell_windows.moc"
