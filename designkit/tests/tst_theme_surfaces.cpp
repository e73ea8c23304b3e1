// Surface backgrounds, themed fills and the theme's QML face: which layers
// each draws for a style, at which alpha, and that the catalogue previews load.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

#include "appearance.h"
#include "apptheme.h"
#include "componentspec.h"
#include "cyclingpalette.h"
#include "environment.h"
#include "glassspecs.h"
#include "motion.h"
#include "platformcolors.h"
#include "readabletext.h"
#include "testhome.h"
#include "userdefaults.h"

// Links the statically built Orvia QML plugin, so "import Orvia" resolves in the inline sources.
Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

// A second store over its own settings file, for a theme injected into a subtree.
struct ThemeFixtureDefaults {
    // Deleted with the struct, taking the settings file inside it along.
    QTemporaryDir dir;
    UserDefaults defaults{nullptr};
    // The file sits in the struct's own folder, so the injected theme never shares the standard
    // store.
    ThemeFixtureDefaults() { defaults.setStorageFile(dir.filePath(QStringLiteral("other.json"))); }
};

class TestThemeSurfaces : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{orvia::test::folderTemplate()};
    // Created in initTestCase only after the standard store has its test file, because QML may
    // create the shared theme.
    std::unique_ptr<QQmlEngine> m_engine;

    // Compiles the body with the two imports added in front. On failure it logs the errors, and
    // the caller gets null when no object was made or it is not an item.
    std::unique_ptr<QQuickItem> make(const QByteArray& body) {
        QQmlComponent component(m_engine.get());
        // The URL only names the inline source in error messages.
        component.setData("import QtQuick\nimport Orvia\n" + body, QUrl(QStringLiteral("inline.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) qWarning().noquote() << component.errorString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(object.release()));
    }

    // findChild searches all QObject descendants, so a named part is found at any depth.
    static QQuickItem* part(QQuickItem* root, const char* name) {
        return root->findChild<QQuickItem*>(QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The shared theme must start over a settings file of this test.
        UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("settings.json")));
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));  // not a default before Qt 6.5
        // QML that reads the theme before any C++ asked for it still finds
        // the shared theme (nothing has made it yet in this process).
        auto early = make("Item { property var fromEnvironment: Environment.theme }");
        QVERIFY(early);
        // Non-null alone is not enough; the next check proves it is the shared instance.
        QVERIFY(early->property("fromEnvironment").value<QObject*>());
        QCOMPARE(early->property("fromEnvironment").value<QObject*>(), &AppTheme::shared());
    }

    // Every test shares one theme. Panels, surface style and opacity are reset before each test,
    // so earlier tests cannot change later results.
    void init() {
        orvia::test::failOnQmlWarnings();
        AppTheme& t = AppTheme::shared();
        for (Panel panel : allCases<Panel>()) t.setStyle(PanelStyle(), panel);
        t.setSurfaceStyle(SurfaceStyle::Standard);
        t.setSurfaceOpacity(0.3);
    }

    void sharedThemeInQml() {
        auto item = make(
            "Item { property var theme: AppTheme; property real md: AppTheme.scale.md;"
            " property real token: DS.md; property int sizes: ThemeVocabulary.textSizes.length;"
            " property string surfaceTitle: ThemeVocabulary.surfaceStyles[SurfaceStyle.LiquidGlass].title }");
        QVERIFY(item);
        QCOMPARE(item->property("theme").value<QObject*>(), &AppTheme::shared());
        // This matches the md default checked in the store tests; the DS token must give the same
        // value.
        QCOMPARE(item->property("md").toDouble(), 12.0);
        QCOMPARE(item->property("token").toDouble(), 12.0);
        // The motion tokens: fast and standard ease out, slow eases in and out.
        auto motion = make(
            "Item { property var fast: DS.animationFastCurve;"
            " property var standard: DS.animationStandardCurve; property var slow: DS.animationSlowCurve;"
            " NumberAnimation { duration: DS.animationSlow; easing.type: Easing.Bezier;"
            " easing.bezierCurve: DS.animationSlowCurve } }");
        QVERIFY(motion);
        QCOMPARE(motion->property("fast").toList(), Motion::easeOut());
        QCOMPARE(motion->property("standard").toList(), Motion::easeOut());
        QCOMPARE(motion->property("slow").toList(), Motion::easeInOut());
        // The vocabulary lists four text sizes.
        QCOMPARE(item->property("sizes").toInt(), 4);
        // The enumerator indexes the surface style list.
        QCOMPARE(item->property("surfaceTitle").toString(), QStringLiteral("Liquid Glass"));
    }

    void environmentTheme() {
        auto item = make(
            "Item { property var fromEnvironment: Environment.theme;"
            " Item { objectName: 'inner'; Environment.theme: null } }");
        QVERIFY(item);
        QCOMPARE(item->property("fromEnvironment").value<QObject*>(), &AppTheme::shared());
        // With no theme injected, lookup falls back to the shared theme.
        QCOMPARE(&AppTheme::of(item.get()), &AppTheme::shared());
        ThemeFixtureDefaults other;
        // Built over the second store, so its writes stay out of the standard settings.
        AppTheme injected(other.defaults);
        // The theme is set on the root's Environment, and AppTheme::of on that item then finds it.
        Environment::of(item.get())->setTheme(QVariant::fromValue<QObject*>(&injected));
        QCOMPARE(&AppTheme::of(item.get()), &injected);

        // Delegates hang in the item tree only; they still find the theme.
        auto outer = make("Item { Repeater { model: 1; Item { objectName: 'delegate' } } }");
        QVERIFY(outer);
        Environment::of(outer.get())->setTheme(QVariant::fromValue<QObject*>(&injected));
        QQuickItem* delegate = nullptr;
        // The Repeater parents its delegate to the outer item, so the delegate is searched among
        // the outer item's direct children.
        for (QQuickItem* child : outer->childItems())
            if (child->objectName() == QLatin1String("delegate")) delegate = child;
        QVERIFY(delegate);
        QCOMPARE(&AppTheme::of(delegate), &injected);
    }

    void qmlAssignmentPersists() {
        auto item = make(
            "Item { function go() { AppTheme.surfaceStyle = SurfaceStyle.Frosted;"
            " AppTheme.glassTintHex = '#123456'; AppTheme.glassTintHex = undefined } }");
        QVERIFY(item);
        // The QML assignments run inside one function call.
        QMetaObject::invokeMethod(item.get(), "go");
        QCOMPARE(AppTheme::shared().surfaceStyle(), SurfaceStyle::Frosted);
        // The enumeration set from QML is written as its text.
        QCOMPARE(UserDefaults::standard().value(QStringLiteral("theme.surfaceStyle")).toString(),
                 QStringLiteral("Frosted"));
        // Assigning undefined to the tint removes its key, the same as a C++ clear.
        QVERIFY(!UserDefaults::standard().contains(QStringLiteral("theme.glassTint")));
    }

    void themedPanel_data() {
        QTest::addColumn<QVariant>("tint");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("alpha");
        // With no tint, or unparsable tint text, the panel hides entirely.
        QTest::newRow("no tint: nothing") << QVariant() << 1.0 << false << 0.0;
        QTest::newRow("unparsable: nothing") << QVariant("teal") << 0.5 << false << 0.0;
        // The alpha falls as opacity rises. These rows fit alpha = 0.95 − 0.5 × opacity; for
        // example, 0.7 gives 0.95 − 0.35 = 0.6.
        QTest::newRow("tint at 0.7") << QVariant("#333B47") << 0.7 << true << 0.6;
        QTest::newRow("tint at 1") << QVariant("#333B47") << 1.0 << true << 0.45;
        QTest::newRow("tint at 0") << QVariant("#333B47") << 0.0 << true << 0.95;
    }

    void themedPanel() {
        QFETCH(QVariant, tint);
        QFETCH(double, opacity);
        QFETCH(bool, drawn);
        QFETCH(double, alpha);
        PanelStyle style;
        // Takes a QVariant, so an invalid value means no tint.
        style.setTintHexVariant(tint);
        style.opacity = opacity;
        AppTheme::shared().setSidebar(style);
        auto panel = make("ThemedPanel { width: 40; height: 40 }");
        QVERIFY(panel);
        QCOMPARE(panel->isVisible(), drawn);
        if (drawn) {
            // Only a drawn panel is inspected; the tint part carries the colour.
            const QColor color = part(panel.get(), "tint")->property("color").value<QColor>();
            QCOMPARE(color.rgb() & 0xFFFFFF, 0x333B47u);
            QVERIFY(std::abs(color.alphaF() - alpha) < 1e-3);
        }
    }

    void themedGlass_data() {
        QTest::addColumn<QVariant>("tint");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("windowFill");
        QTest::addColumn<double>("alpha");
        // Untinted glass fills with the window colour at alpha 1 − opacity: 1.0 gives 0, and 0.25
        // gives 0.75.
        QTest::newRow("untinted opaque: bare material") << QVariant() << 1.0 << true << 0.0;
        QTest::newRow("untinted 0.25") << QVariant() << 0.25 << true << 0.75;
        // "#12" cannot be parsed, so it is treated as untinted: 0.4 gives a window fill at 0.6.
        QTest::newRow("unparsable at 0.4") << QVariant("#12") << 0.4 << true << 0.6;
        // A valid tint uses the tint colour with the same mapping as the panel: 0.7 gives 0.6.
        QTest::newRow("tinted 0.7") << QVariant("#1C3347") << 0.7 << false << 0.6;
    }

    void themedGlass() {
        QFETCH(QVariant, tint);
        QFETCH(double, opacity);
        QFETCH(bool, windowFill);
        QFETCH(double, alpha);
        PanelStyle style;
        style.setTintHexVariant(tint);
        style.opacity = opacity;
        AppTheme::shared().setAssistant(style);
        auto glass = make("ThemedGlass { width: 40; height: 20; radius: 10; style: AppTheme.assistant }");
        QVERIFY(glass);
        const QColor color = part(glass.get(), "tint")->property("color").value<QColor>();
        // Fill rows compare against the glass's own window colour; tinted rows compare against the
        // tint. Both are masked to RGB below.
        const QRgb expected = windowFill ? glass->property("windowColor").value<QColor>().rgb() : 0xFF1C3347u;
        QCOMPARE(color.rgb() & 0xFFFFFF, expected & 0xFFFFFF);
        QVERIFY(std::abs(color.alphaF() - alpha) < 1e-3);
    }

    void themedCardFollowsCentre() {
        auto card = make("ThemedCard { width: 40; height: 40 }");
        QVERIFY(card);
        QQuickItem* tint = part(card.get(), "tint");
        // The default centre style has no tint, so the card's tint layer is hidden.
        QVERIFY(!tint->isVisible());
        // The card is bound to the centre style, so changing it later updates the existing card.
        AppTheme::shared().setCenter(PanelStyle(QStringLiteral("#1F3829"), 0.7));
        QVERIFY(tint->isVisible());
        QVERIFY(std::abs(tint->property("color").value<QColor>().alphaF() - 0.6) < 1e-3);
    }

    void surfaceBackground_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("sheen");
        // Only the solid style shows the solid fill. The light border appears in the light scheme
        // for Standard and Frosted, and only Liquid Glass adds the sheen.
        QTest::newRow("standard light") << int(SurfaceStyle::Standard) << false << false << true << false;
        QTest::newRow("standard dark") << int(SurfaceStyle::Standard) << true << false << false << false;
        QTest::newRow("liquid glass: material path with sheen")
            << int(SurfaceStyle::LiquidGlass) << true << false << false << true;
        QTest::newRow("frosted light") << int(SurfaceStyle::Frosted) << false << false << true << false;
        QTest::newRow("solid light") << int(SurfaceStyle::Solid) << false << true << false << false;
        QTest::newRow("solid dark") << int(SurfaceStyle::Solid) << true << true << false << false;
    }

    void surfaceBackground() {
        QFETCH(int, style);
        QFETCH(bool, dark);
        QFETCH(bool, solid);
        QFETCH(bool, border);
        QFETCH(bool, sheen);
        AppTheme::shared().setSurfaceStyle(SurfaceStyle(style));
        // Surface opacity drives the material layer's opacity directly.
        AppTheme::shared().setSurfaceOpacity(0.4);
        // The dark flag is spliced into the QML as a literal.
        auto bg = make(QByteArray("SurfaceBackground { width: 100; height: 80; dark: ") + (dark ? "true" : "false") +
                       " }");
        QVERIFY(bg);
        QCOMPARE(part(bg.get(), "solidFill")->isVisible(), solid);
        QCOMPARE(part(bg.get(), "materialPath")->isVisible(), !solid);
        if (!solid) {
            QCOMPARE(part(bg.get(), "lightBorder")->isVisible(), border);
            QCOMPARE(part(bg.get(), "sheen")->isVisible(), sheen);
            QCOMPARE(part(bg.get(), "materialLayer")->opacity(), 0.4);
        }
    }

    void pinnedStyleIgnoresTheSetting() {
        AppTheme::shared().setSurfaceStyle(SurfaceStyle::Solid);
        // An explicit style overrides the theme's Solid setting.
        auto bg = make("SurfaceBackground { width: 10; height: 10; style: SurfaceStyle.UltraThin }");
        QVERIFY(bg);
        QVERIFY(!part(bg.get(), "solidFill")->isVisible());
        QCOMPARE(part(bg.get(), "material")->property("kind").toString(), QStringLiteral("ultraThin"));
        // A pinned style still follows the theme's surface opacity, and the change reaches the
        // existing item.
        AppTheme::shared().setSurfaceOpacity(0.9);
        QCOMPARE(part(bg.get(), "materialLayer")->opacity(), 0.9);
    }

    void readableText_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QColor>("secondary");
        QTest::addColumn<QColor>("tertiary");
        // Default levels apply when the rule is on and no custom levels are set.
        const ReadableTextLevels& d = ReadableTextLevels::defaults();
        const QColor red(Qt::red), green(Qt::green);
        // In light scheme, an enabled rule gives its levels, and a disabled one gives the platform
        // colours. In dark scheme, the platform colours apply either way.
        QTest::newRow("light, on: the levels") << "light" << true << false << d.secondary << d.tertiary;
        QTest::newRow("light, custom levels") << "light" << true << true << red << green;
        QTest::newRow("light, off: platform")
            << "light" << false << false << systemColor(SystemColor::TextSecondary, false)
            << systemColor(SystemColor::TextTertiary, false);
        QTest::newRow("dark, on: unchanged") << "dark" << true << false << systemColor(SystemColor::TextSecondary, true)
                                             << systemColor(SystemColor::TextTertiary, true);
        QTest::newRow("dark, custom levels: unchanged")
            << "dark" << true << true << systemColor(SystemColor::TextSecondary, true)
            << systemColor(SystemColor::TextTertiary, true);
    }

    // Text two items below the writer asks for its levels.
    void readableText() {
        QFETCH(QString, scheme);
        QFETCH(bool, enabled);
        QFETCH(bool, custom);
        QFETCH(QColor, secondary);
        QFETCH(QColor, tertiary);
        // The writer sets the scheme and the rule on the root; the text sits two items below it.
        auto root = make("Item { Environment.colorScheme: '" + scheme.toLatin1() +
                         "'; ReadableText.enabled: " + (enabled ? "true" : "false") +
                         "\n Item { Item { Text { objectName: 'deep'; color: ForegroundStyle.secondary;"
                         " property color tertiary: ForegroundStyle.tertiary;"
                         " property color primary: ForegroundStyle.primary } } } }");
        QVERIFY(root);
        // Levels set after creation must still reach the text that is already built.
        if (custom) ReadableText::of(root.get())->setLevels(ReadableTextLevels{QColor(Qt::red), QColor(Qt::green)});
        QQuickItem* text = part(root.get(), "deep");
        QVERIFY(text);
        // Compared as rgba, so alpha counts too.
        QCOMPARE(text->property("color").value<QColor>().rgba(), secondary.rgba());
        QCOMPARE(text->property("tertiary").value<QColor>().rgba(), tertiary.rgba());
        // Primary text keeps the platform colour either way.
        QCOMPARE(text->property("primary").value<QColor>(),
                 systemColor(SystemColor::TextPrimary, scheme == QLatin1String("dark")));
    }

    // A part drawn in the dark scheme below a light writer reads the dark
    // platform levels; a light part below it still reads the writer's.
    void readableTextStopsAtADarkPart_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QColor>("secondary");
        QTest::addColumn<QColor>("tertiary");
        const ReadableTextLevels& d = ReadableTextLevels::defaults();
        // Below a dark part, the dark platform colours apply, not the writer's levels.
        QTest::newRow("dark part") << "dark" << systemColor(SystemColor::TextSecondary, true)
                                   << systemColor(SystemColor::TextTertiary, true);
        // Below a light part, the writer's levels still reach the text.
        QTest::newRow("light part") << "light" << d.secondary << d.tertiary;
    }
    void readableTextStopsAtADarkPart() {
        QFETCH(QString, scheme);
        QFETCH(QColor, secondary);
        QFETCH(QColor, tertiary);
        // The inner item sets its own scheme between the writer and the text.
        auto root = make(
            "Item { Environment.colorScheme: 'light'; ReadableText.enabled: true\n"
            " Item { Environment.colorScheme: '" +
            scheme.toLatin1() +
            "'\n Text { objectName: 'deep'; color: ForegroundStyle.secondary;"
            " property color tertiary: ForegroundStyle.tertiary } } }");
        QVERIFY(root);
        QQuickItem* text = part(root.get(), "deep");
        QVERIFY(text);
        QCOMPARE(text->property("color").value<QColor>().rgba(), secondary.rgba());
        QCOMPARE(text->property("tertiary").value<QColor>().rgba(), tertiary.rgba());
    }

    void readableTextFollowsChanges() {
        auto root = make(
            "Item { id: root; Environment.colorScheme: 'light'; ReadableText.enabled: true\n"
            " Item { objectName: 'elsewhere' }\n"
            " Item { objectName: 'inside'; Text { objectName: 'text'; color: ForegroundStyle.secondary } } }");
        QVERIFY(root);
        QQuickItem* text = part(root.get(), "text");
        // Text keeps its colour in 8 bits a channel.
        auto colour = [&] { return text->property("color").value<QColor>().rgba(); };
        // The expected colours are taken once, to compare through every switch below.
        const QRgb level = ReadableTextLevels::defaults().secondary.rgba();
        const QRgb lightPlatform = systemColor(SystemColor::TextSecondary, false).rgba();
        QCOMPARE(colour(), level);

        // The scheme at the writer decides.
        Environment::of(root.get())->setColorScheme(QStringLiteral("dark"));
        QCOMPARE(colour(), systemColor(SystemColor::TextSecondary, true).rgba());
        Environment::of(root.get())->setColorScheme(QStringLiteral("light"));
        QCOMPARE(colour(), level);

        // Switching the rule off takes its levels back.
        ReadableText::of(root.get())->setEnabled(false);
        // With the rule off, the text gets the light platform colour, because the writer's scheme
        // is still light.
        QCOMPARE(colour(), lightPlatform);
        ReadableText::of(root.get())->setEnabled(true);
        QCOMPARE(colour(), level);

        // Text moved out from under the writer reads the platform colour.
        QQuickItem* loose = make("Item { Environment.colorScheme: 'light' }").release();
        std::unique_ptr<QQuickItem> owner(loose);
        // setParentItem changes only the item tree. The text keeps its QObject parent, so part
        // still finds "inside" below.
        text->setParentItem(loose);
        QCOMPARE(colour(), lightPlatform);
        // Moving the text back under the writer restores its levels.
        text->setParentItem(part(root.get(), "inside"));
        QCOMPARE(colour(), level);
    }

    // Charts read the phase from their environment: a number below an enabled
    // clock, null below a disabled one (even inside an enabled one), nothing
    // where no clock was attached.
    void cyclingPhaseInTheEnvironment() {
        auto root = make(
            "Item { ChartColorCycling.enabled: true; ChartColorCycling.period: 12\n"
            " Item { Item { objectName: 'chart';"
            " property var phase: Environment.values.chartColorCyclePhase } }\n"
            " Item { ChartColorCycling.enabled: false\n"
            "  Item { objectName: 'offChart'; property var phase: Environment.values.chartColorCyclePhase } } }");
        QVERIFY(root);
        auto alone = make("Item { property var phase: Environment.values.chartColorCyclePhase }");
        QVERIFY(alone);
        const QVariant on = part(root.get(), "chart")->property("phase");
        // An enabled clock yields a double phase in [0, 1).
        QCOMPARE(on.typeId(), QMetaType::Double);
        QVERIFY(on.toDouble() >= 0 && on.toDouble() < 1);
        // A disabled clock nested inside an enabled one still gives null.
        QVERIFY(part(root.get(), "offChart")->property("phase").isNull());
        // With no clock at all, undefined and null are both accepted.
        QVERIFY(!alone->property("phase").isValid() || alone->property("phase").isNull());

        // Passing false returns only an already attached object; it never creates one.
        auto* clock = qobject_cast<ChartColorCycling*>(
            qmlAttachedPropertiesObject<ChartColorCycling>(root.get(), false));
        QVERIFY(clock);
        QCOMPARE(clock->period(), 12.0);
        // Disabling the root clock turns the chart's phase null.
        clock->setEnabled(false);
        QVERIFY(part(root.get(), "chart")->property("phase").isNull());
    }

    void themeMaterialIsThePlatformMaterial() {
        auto item = make(
            "Item { Environment.colorScheme: 'light'\n"
            " ThemeMaterial { objectName: 'm'; width: 50; height: 30; kind: 'ultraThin'; radius: 7;"
            " dark: true } }");
        QVERIFY(item);
        QQuickItem* material = part(item.get(), "m");
        QQuickItem* blur = part(material, "blurMaterial");
        QVERIFY(blur);
        // Kind, radius and dark are passed straight to the inner blur material, and edge is off.
        QCOMPARE(blur->property("kind").toString(), QStringLiteral("ultraThin"));
        QCOMPARE(blur->property("radius").toDouble(), 7.0);
        QCOMPARE(blur->property("dark").toBool(), true);
        QCOMPARE(blur->property("edge").toBool(), false);
        // No backdrop handed down, and the software renderer here: the fill.
        QVERIFY(!material->property("blurred").toBool());
        // A later change to dark also reaches the inner material.
        material->setProperty("dark", false);
        QCOMPARE(blur->property("dark").toBool(), false);
    }

    void catalogueEntries() {
        QList<ComponentSpec> all = themeComponentSpecs() + surfaceComponentSpecs();
        // The two lists hold six entries together.
        QCOMPARE(all.size(), 6);
        for (const ComponentSpec& spec : all) {
            QCOMPARE(spec.id(), spec.name);
            // The preview is dark for every spec.
            QVERIFY(spec.previewDark);
            if (!spec.hasPreview()) continue;
            // Each preview is loaded from its own source, and it must build without errors.
            QQmlComponent component(m_engine.get(), spec.preview);
            std::unique_ptr<QObject> preview(component.create());
            QVERIFY2(preview, qPrintable(spec.name + QLatin1String(": ") + component.errorString()));
        }
        // With empty strings, the spec has no preview and keeps the defaults: height 170 and a
        // dark preview.
        const ComponentSpec plain(QStringLiteral("X"), ComponentCategory::Charts, QString(), QString());
        QCOMPARE(plain.previewHeight, 170.0);
        QVERIFY(plain.previewDark && !plain.hasPreview());
        QCOMPARE(plain.categoryTitleText(), QStringLiteral("Charts"));
        QCOMPARE(categoryTitle(ComponentCategory::Assemblies), QStringLiteral("Assemblies & Recipes"));
        // The first surface spec sets its own preview height of 150.
        QCOMPARE(surfaceComponentSpecs().at(0).previewHeight, 150.0);
    }

    // The palette entry's usage sample runs as written and reads the scheme
    // of the place it sits in.
    void paletteSampleRuns() {
        AppTheme& t = AppTheme::shared();
        // Distinct values, so the sample's output can be traced back to the theme.
        t.setAccentDark(AccentChoice::custom(QStringLiteral("#FF00AA")));
        t.setDangerHex(QStringLiteral("#112233"));
        // The sample code of the first theme spec, used as written.
        const QByteArray sample = themeComponentSpecs().at(0).code.toUtf8();
        auto item = make("Item { Environment.colorScheme: 'dark'\n" + sample + "\n }");
        QVERIFY(item);
        QCOMPARE(item->childItems().size(), 1);
        QQuickItem* rect = item->childItems().at(0);
        // The sample's fill is the danger role colour.
        QCOMPARE(rect->property("color").value<QColor>().rgb(), 0xFF112233u);
        const QVariantList series = rect->property("series").toList();
        QCOMPARE(series.size(), 7);
        // In the dark scheme, the first of the seven series colours is the custom dark accent.
        QCOMPARE(series.at(0).value<QColor>().rgb(), 0xFFFF00AAu);
        // init does not reset these two, so the test restores them itself.
        t.setDangerHex(std::nullopt);
        t.setAccentColor(AppAccentColor::System);
    }

    void surfaceTilesDrawSymbols() {
        auto tiles = make("SurfaceStyleTiles {}");
        QVERIFY(tiles);
        QStringList names;
        // Walks the item tree depth-first, collecting tile symbol names in drawing order.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("tileSymbol")) names << item->property("name").toString();
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(tiles.get());
        // Four tiles, compared in order.
        QCOMPARE(names, (QStringList{QStringLiteral("drop.fill"), QStringLiteral("cloud.fill"),
                                     QStringLiteral("sparkle"), QStringLiteral("rectangle.fill")}));
    }
};

QTEST_MAIN(TestThemeSurfaces)
#include "tst_theme_surfaces.moc"
