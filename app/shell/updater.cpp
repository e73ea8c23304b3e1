/*
 * Checks a feed for a newer version with one HTTP/1.0 GET over a raw TCP or TLS socket.
 * checkForUpdates opens the socket and gathers the reply. The server closing the connection ends
 * the reply, and onAnswer reads its status and JSON body. finish reports through checkFinished and
 * drops the socket. m_socket marks a check under way, and finish reports only while a socket is
 * held, so a check reports once.
 */
#include "updater.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QVersionNumber>

#ifndef KELVARO_UPDATE_FEED_URL
#define KELVARO_UPDATE_FEED_URL ""
#endif

namespace kelvaro::app {

namespace {
// Bodies of more than this are not an update feed.
constexpr qsizetype kMaxReply = 64 * 1024;
}  // namespace

Updater::Updater(const QUrl& feed, const QString& version, QObject* parent)
    : QObject(parent), m_feed(feed), m_version(version) {}

Updater::~Updater() {
    // A check still under way is cut off, so its socket sends nothing more.
    if (m_socket) m_socket->abort();
}

Updater& Updater::shared() {
    static Updater* updater = [] {
        // Made once, parented to the application so it lives as long as the application, and kept
        // from deletion by the QML engine through C++ ownership.
        auto* u = new Updater(QUrl(QStringLiteral(KELVARO_UPDATE_FEED_URL)), QCoreApplication::applicationVersion(),
                              QCoreApplication::instance());
        QQmlEngine::setObjectOwnership(u, QQmlEngine::CppOwnership);
        return u;
    }();
    return *updater;
}

Updater* Updater::create(QQmlEngine*, QJSEngine*) { return &shared(); }

QUrl Updater::requestUrl() const {
    QUrl url = m_feed;
    QUrlQuery query(url);
    // The feed's own query is kept and the running version is appended; a version of 1.2 adds
    // version=1.2.
    query.addQueryItem(QStringLiteral("version"), m_version);
    url.setQuery(query);
    return url;
}

void Updater::checkForUpdates() {
    if (!canCheckForUpdates()) return;
    const QUrl url = requestUrl();
    const bool tls = url.scheme() == QLatin1String("https");
    if (!tls && url.scheme() != QLatin1String("http")) {
        finish(QStringLiteral("Could not check for updates."));
        return;
    }
    QTcpSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    m_reply.clear();
    emit canCheckForUpdatesChanged();

    QByteArray path = url.path(QUrl::FullyEncoded).toUtf8();
    if (path.isEmpty()) path = "/";
    // The Host line names the port when the feed is not on the scheme's own.
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // For http on port 8080 the line reads host:8080; the default ports are left off.
    if (url.port() != -1 && url.port() != (tls ? 443 : 80)) host += ':' + QByteArray::number(url.port());
    const QByteArray request = "GET " + path + '?' + url.query(QUrl::FullyEncoded).toUtf8() +
                               " HTTP/1.0\r\nHost: " + host + "\r\n\r\n";
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        m_reply += socket->readAll();
        // Past 64 KiB the reply is dropped and the check fails.
        if (m_reply.size() > kMaxReply) {
            socket->abort();
            finish(QStringLiteral("Could not check for updates."));
        }
    });
    connect(socket, &QTcpSocket::disconnected, this, &Updater::onAnswer);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) return;  // the end of an HTTP/1.0 answer
        finish(QStringLiteral("Could not check for updates."));
    });
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    // The request goes out only once the TLS handshake is done, or once the plain connection is
    // up.
    if (tls) {
        auto* ssl = static_cast<QSslSocket*>(socket);
        connect(ssl, &QSslSocket::encrypted, this, [ssl, request] { ssl->write(request); });
        ssl->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QTcpSocket::connected, this, [socket, request] { socket->write(request); });
        socket->connectToHost(url.host(), port);
    }
}

void Updater::onAnswer() {
    if (!m_socket) return;
    // Picks up any bytes that arrived after the last readyRead.
    m_reply += m_socket->readAll();
    const qsizetype split = m_reply.indexOf("\r\n\r\n");
    const QByteArray head = split < 0 ? QByteArray() : m_reply.left(split);
    // Any status other than 200, or a reply with no blank line after the headers, fails.
    if (split < 0 || !(head.startsWith("HTTP/1.0 200") || head.startsWith("HTTP/1.1 200"))) {
        finish(QStringLiteral("Could not check for updates."));
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(m_reply.mid(split + 4)).object();
    // A missing or unparsable version is null and counts as a failure; a latest 2.0 against a
    // running 1.9 reports 2.0 as available.
    const QVersionNumber latest = QVersionNumber::fromString(answer.value(QStringLiteral("version")).toString());
    const QUrl page(answer.value(QStringLiteral("url")).toString());
    // Only a web page is offered to open; a newer version is reported either way.
    const bool webPage = page.isValid() && !page.host().isEmpty() &&
                         (page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http"));
    if (latest.isNull()) {
        finish(QStringLiteral("Could not check for updates."));
    } else if (latest > QVersionNumber::fromString(m_version)) {
        finish(QStringLiteral("kelvaro ") + latest.toString() + QStringLiteral(" is available."),
               webPage ? page : QUrl());
    } else {
        finish(QStringLiteral("kelvaro is up to date."));
    }
}

void Updater::finish(const QString& message, const QUrl& page) {
    if (!m_socket) return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    // Cutting the socket off from this object before abort keeps abort's own signals from reaching
    // it.
    socket->disconnect(this);
    socket->abort();
    // Deleted later, since finish may run inside one of the socket's own signals.
    socket->deleteLater();
    emit canCheckForUpdatesChanged();
    emit checkFinished(message, page);
}

}  // namespace kelvaro::app
