// The update check: asks the feed whether a newer version exists, sending
// nothing but this version, and only when the user asks.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QTcpSocket>

class QQmlEngine;
class QJSEngine;

namespace kelvaro::app {

// The request is one plain HTTP/1.0 GET of the feed address with
// "version=<version>" added to its query, a Host line and nothing else: no
// user agent, language, cookie or other header. The feed answers a JSON
// object {"version": "1.2.3", "url": "https://…"}; a newer version is
// reported with its page. Without a feed address no check can start.
class Updater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged FINAL)

public:
    Updater(const QUrl& feed, const QString& version, QObject* parent = nullptr);
    ~Updater() override;

    // The program's updater, over the feed address it was built with.
    static Updater& shared();
    static Updater* create(QQmlEngine*, QJSEngine*);

    bool canCheckForUpdates() const { return m_feed.isValid() && !m_feed.isEmpty() && !m_socket; }
    // The address asked, with the version in its query.
    QUrl requestUrl() const;

    Q_INVOKABLE void checkForUpdates();

signals:
    void canCheckForUpdatesChanged();
    // The outcome of a check: a sentence, and the page of a newer version
    // (empty when there is none).
    void checkFinished(const QString& message, const QUrl& page);

private:
    void finish(const QString& message, const QUrl& page = {});
    void onAnswer();

    QUrl m_feed;
    QString m_version;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_reply;
};

}  // namespace kelvaro::app
