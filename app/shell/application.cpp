#include "application.h"

#include "appearance.h"
#include "updater.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>

// The QML modules' plugins, the application's own (Kelvaro) and the kit
// areas' (Orvia.platform, ...), import themselves: each links an object that
// does, into the program that links the plugin. The shell names none of
// them: the module sits above every folder.

namespace kelvaro::app {

Shell::Shell(QObject* parent) : QObject(parent) {}

Shell& Shell::instance() {
    static Shell* shell = [] {
        auto* s = new Shell(QCoreApplication::instance());
        QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
        return s;
    }();
    return *shell;
}

Shell* Shell::create(QQmlEngine* engine, QJSEngine*) {
    Shell& shell = instance();
    if (!shell.m_engine) shell.setEngine(engine);
    return &shell;
}

void Shell::setEngine(QQmlEngine* engine) { m_engine = engine; }

void Shell::adoptMainWindow(QQuickWindow* window) {
    if (!window || m_mainWindows.contains(window)) return;
    m_mainWindows << window;
    emit mainWindowCountChanged();
    connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
        if (visible) return;
        m_mainWindows.removeAll(window);
        m_mainWindows.removeIf([](const QPointer<QQuickWindow>& w) { return w.isNull(); });
        window->deleteLater();
        emit mainWindowCountChanged();
        if (m_mainWindows.isEmpty()) quit();
    });
}

QQuickWindow* Shell::makeWindow(const char* url) {
    if (!m_engine) return nullptr;
    QQmlComponent component(m_engine, QUrl(QString::fromLatin1(url)));
    QObject* object = component.create();
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    return window;
}

void Shell::newWindow() {
    if (QQuickWindow* window = makeWindow(kMainWindowUrl)) {
        adoptMainWindow(window);
        window->show();
    }
}

void Shell::showSettings() {
    if (!m_settings) m_settings = makeWindow(kSettingsWindowUrl);
    if (!m_settings) return;
    m_settings->show();
    m_settings->raise();
    m_settings->requestActivate();
}

void Shell::showAbout() {
    if (!m_about) m_about = makeWindow(kAboutWindowUrl);
    if (!m_about) return;
    m_about->show();
    m_about->raise();
    m_about->requestActivate();
}

void Shell::checkForUpdates() {
    Updater& updater = Updater::shared();
    if (!m_updateWired) {
        m_updateWired = true;
        connect(&updater, &Updater::checkFinished, this, &Shell::showUpdateOutcome);
    }
    updater.checkForUpdates();
}

void Shell::showUpdateOutcome(const QString& message, const QUrl& page) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Check for Updates"), message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (page.isValid() && !page.isEmpty()) {
        QPushButton* open = box->addButton(QStringLiteral("Open Download Page"), QMessageBox::AcceptRole);
        connect(open, &QPushButton::clicked, this, [page] { QDesktopServices::openUrl(page); });
    }
    box->addButton(QMessageBox::Close);
    box->open();
}

void Shell::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void Shell::quit() {
    emit quitRequested();
    QCoreApplication::quit();
}

bool loadMainWindow(QQmlApplicationEngine& engine) {
    // The kit's QML files live under qrc:/qt/qml, which Qt 6.4 does not search
    // by default.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Shell::instance().setEngine(&engine);
    engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
    if (engine.rootObjects().isEmpty()) return false;
    Shell::instance().adoptMainWindow(qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
    return true;
}

int runApplication(int argc, char* argv[]) {
    // A glass window is see-through where the desktop composites: every
    // window gets an alpha channel, asked for before the first one exists.
    QQuickWindow::setDefaultAlphaBuffer(true);
    // QApplication, not QGuiApplication: the file dialogs need widgets to
    // offer several folders at once.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvaro"));
    QApplication::setOrganizationName(QStringLiteral("kelvaro"));
    QApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));
    // The program ends with its last main window, not with Settings or About.
    QApplication::setQuitOnLastWindowClosed(false);

    // Follow the desktop's light or dark setting while the app runs.
    orvia::Appearance::instance().watchPortal();

    QQmlApplicationEngine engine;
    if (!loadMainWindow(engine)) return 1;
    return QApplication::exec();
}

}  // namespace kelvaro::app
