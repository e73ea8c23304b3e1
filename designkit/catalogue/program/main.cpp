// orvia-catalogue: the design kit's component catalogue in a window of its
// own. With --shots <folder>, it instead renders the first screen and every
// category as pictures, in light and dark (each picture's previews in its
// scheme), and fails when an entry of the catalogue is in no picture or QML
// warned.
#include "appearance.h"
#include "apptheme.h"
#include "componentcatalog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <cstdio>
#include <memory>

// Registers the statically linked plugin named here with Qt's QML plugin loader, so imports of its
// module resolve without a plugin file on disk.
Q_IMPORT_QML_PLUGIN(OrviaPlugin)

namespace {

constexpr auto kWindowUrl = "qrc:/qt/qml/Orvia/catalogue/CatalogueWindow.qml";
constexpr auto kPageUrl = "qrc:/qt/qml/Orvia/catalogue/CataloguePage.qml";
// Every picture is this wide; the first screen is exactly this size, and a category picture spans
// at most this height of rows.
constexpr int kShotWidth = 1100;
constexpr int kShotHeight = 800;

// Light and Dark of the theme set the app's scheme; System follows the
// desktop.
void followThemeAppearance() {
    // Maps the theme's mode to a scheme name; any mode other than Light or Dark passes an empty
    // string.
    auto apply = [] {
        const orvia::AppearanceMode mode = orvia::AppTheme::shared().appearance();
        orvia::Appearance::instance().setPreferredScheme(mode == orvia::AppearanceMode::Light  ? QStringLiteral("light")
                                                         : mode == orvia::AppearanceMode::Dark ? QStringLiteral("dark")
                                                                                               : QString());
    };
    apply();
    // Reapplies on every appearance change; the theme object is also the connection's context, so
    // the link lasts as long as it does.
    QObject::connect(&orvia::AppTheme::shared(), &orvia::AppTheme::appearanceChanged, &orvia::AppTheme::shared(),
                     apply);
}

// Lets `window` draw a few frames, so layers, effects and text settle, then
// grabs it.
QImage settle(QQuickWindow& window) {
    QEventLoop loop;
    int frames = 0;
    // Quits after the fourth swapped frame; each earlier swap requests another frame, since an
    // idle scene would otherwise stop drawing and the loop would wait.
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (++frames >= 4) loop.quit();
        else window.update();
    });
    // If frames stop coming, the loop still ends after ten seconds and the window is grabbed as it
    // stands.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    QObject::disconnect(swapped);
    return window.grabWindow();
}

// Shot mode: writes each picture into the folder and keeps the names of the rows that appeared in
// one, so the run can check that every catalogue entry was drawn.
class Shots {
public:
    Shots(QQmlEngine& engine, QString folder) : m_engine(engine), m_folder(std::move(folder)) {}

    bool run() {
        QDir().mkpath(m_folder);
        // Light first, then dark; the scheme is set for the whole app before each pass, and the
        // first failed picture ends the run.
        for (const char* scheme : {"light", "dark"}) {
            orvia::Appearance::instance().setPreferredScheme(QString::fromLatin1(scheme));
            if (!firstScreen(scheme)) return false;
            for (const orvia::ComponentCategory category : orvia::allComponentCategories()) {
                if (orvia::ComponentCatalog::specs(category).isEmpty()) continue;
                if (!categoryPages(category, scheme)) return false;
            }
        }
        bool complete = true;
        // Coverage goes by name: an entry counts as shown when any drawn row, in either scheme,
        // reported the same name.
        for (const orvia::ComponentSpec& spec : orvia::ComponentCatalog::all()) {
            if (!m_shown.contains(spec.name)) {
                std::fprintf(stderr, "orvia-catalogue: %s is in no picture\n", qPrintable(spec.name));
                complete = false;
            }
        }
        return complete;
    }

private:
    bool save(const QImage& image, const QString& name) {
        const QString path = m_folder + u'/' + name + QStringLiteral(".png");
        // A null grab is reported like a failed write.
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "orvia-catalogue: could not write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    bool firstScreen(const char* scheme) {
        QQmlComponent component(&m_engine, QUrl(QString::fromLatin1(kWindowUrl)));
        // Owned here, so the window is destroyed once its picture is saved or the load failed.
        std::unique_ptr<QObject> root(component.create());
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) {
            std::fprintf(stderr, "orvia-catalogue: %s\n", qPrintable(component.errorString()));
            return false;
        }
        window->resize(kShotWidth, kShotHeight);
        window->show();
        return save(settle(*window), QStringLiteral("catalogue-index-%1").arg(QLatin1String(scheme)));
    }

    // One category's rows, fully built, cut into pictures at row edges.
    bool categoryPages(orvia::ComponentCategory category, const char* scheme) {
        QQmlComponent component(&m_engine, QUrl(QString::fromLatin1(kPageUrl)));
        QQuickWindow window;
        // Declared after the window, so the page is destroyed before the window that hosts it.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{QStringLiteral("category"), orvia::categoryTitle(category)},
                                                   {QStringLiteral("previewScheme"), QLatin1String(scheme)}}));
        auto* page = qobject_cast<QQuickItem*>(root.get());
        if (!page) {
            std::fprintf(stderr, "orvia-catalogue: %s\n", qPrintable(component.errorString()));
            return false;
        }
        page->setParentItem(window.contentItem());
        page->setWidth(kShotWidth);
        window.resize(kShotWidth, kShotHeight);
        window.show();
        // Settled once so every row has its final height before any is measured.
        settle(window);

        auto* column = page->property("rows").value<QQuickItem*>();
        QList<QQuickItem*> rows;
        // Hidden or zero-height children of the page's "rows" column are not counted as rows.
        for (QQuickItem* child : column->childItems()) {
            if (child->isVisible() && child->height() > 0) rows.append(child);
        }
        // The title lowercased, each run of other characters turned into one dash: "Data Display"
        // becomes "data-display".
        const QString slug = orvia::categoryTitle(category).toLower().replace(
            QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        int picture = 0;
        qsizetype first = 0;
        while (first < rows.size()) {
            // The first picture starts at the page's top, taking in whatever sits above the rows;
            // later ones start 10 above their first row.
            const qreal top = first == 0 ? 0 : column->y() + rows[first]->y() - 10;
            qsizetype last = first;
            // Adds rows while the next row's bottom stays within kShotHeight of top; a row taller
            // than that still gets a picture of its own.
            while (last + 1 < rows.size() &&
                   column->y() + rows[last + 1]->y() + rows[last + 1]->height() - top <= kShotHeight)
                ++last;
            // Example: top 0 and the last row ending at 760 give bottom 780, so the page is not
            // moved and the window is 780 high.
            const qreal bottom = column->y() + rows[last]->y() + rows[last]->height() + 20;
            page->setY(-top);
            page->setHeight(bottom);
            window.resize(kShotWidth, int(std::ceil(bottom - top)));
            const QImage image = settle(window);
            if (!save(image, QStringLiteral("catalogue-%1-%2-%3").arg(slug).arg(++picture).arg(QLatin1String(scheme))))
                return false;
            // Names are recorded only after the picture was written; rows without a name add
            // nothing.
            for (qsizetype i = first; i <= last; ++i) {
                const QString name = rows[i]->property("name").toString();
                if (!name.isEmpty()) m_shown.insert(name);
            }
            first = last + 1;
        }
        return true;
    }

    QQmlEngine& m_engine;
    QString m_folder;
    QSet<QString> m_shown;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Settings of its own, never the application's.
    QApplication::setOrganizationName(QStringLiteral("orvia"));
    QApplication::setApplicationName(QStringLiteral("catalogue"));

    const QStringList args = app.arguments();
    const qsizetype shots = args.indexOf(QStringLiteral("--shots"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Counts QML warnings in both modes; in shot mode any warning fails the run even when every
    // picture was written.
    int warnings = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &app, [&](const QList<QQmlError>& list) {
        for (const QQmlError& e : list) std::fprintf(stderr, "QML warning: %s\n", qPrintable(e.toString()));
        warnings += int(list.size());
    });

    if (shots >= 0) {
        // The flag needs a folder after it; without one the run exits with 2.
        if (shots + 1 >= args.size()) {
            std::fprintf(stderr, "usage: orvia-catalogue [--shots <folder>]\n");
            return 2;
        }
        Shots run(engine, args[shots + 1]);
        const bool ok = run.run();
        return ok && warnings == 0 ? 0 : 1;
    }

    // Only the interactive window follows the theme; shot mode sets each scheme itself.
    followThemeAppearance();
    engine.load(QUrl(QString::fromLatin1(kWindowUrl)));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    // The window file leaves itself hidden, so the pictures can size it
    // first; started plainly, it opens at once.
    window->show();
    return QApplication::exec();
}
