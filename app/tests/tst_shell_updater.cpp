// The update check against a local server: the request carries the
// version and nothing else, and the answer is reported.
#include "updater.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using kelvaro::app::Updater;

namespace {

// Answers every connection with `answer` once the request is complete, and
// keeps what it was sent.
class FeedServer : public QTcpServer {
public:
    // Grows with every readyRead on the connection, since a request may arrive in several pieces;
    // the test then compares it whole.
    QByteArray request;
    QByteArray answer;
    // Listens on localhost on a port the system picks, and feed() reads that port back.
    FeedServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                request += s->readAll();
                // A GET without a body is complete at the blank line that ends the headers.
                if (!request.endsWith("\r\n\r\n")) return;
                // Closing after the answer marks the end of the body, since the answers are
                // HTTP/1.0 with no length given.
                s->write(answer);
                s->disconnectFromHost();
            });
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl feed() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(serverPort())); }
};

}  // namespace

class UpdaterTest : public QObject {
    Q_OBJECT

private slots:
    // Without a feed URL no check can start, and checkFinished has not fired by the time the call
    // returns.
    void noFeedNoCheck() {
        Updater updater(QUrl(), QStringLiteral("0.1.0"));
        QVERIFY(!updater.canCheckForUpdates());
        QSignalSpy done(&updater, &Updater::checkFinished);
        updater.checkForUpdates();
        QCOMPARE(done.count(), 0);
    }

    // Against 0.1.0, the versions 0.2.0, 0.3, 1.0 and 9 count as newer, while 0.1.0 and 0.0.9 do
    // not. A page comes back only for a newer version whose url is an http or https address with a
    // host; a file URL, a missing url or a host-less https value gives an empty page. A 404 or a
    // body that is not JSON reports failure.
    void sendsOnlyTheVersion_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("newer")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"version\":\"0.2.0\",\"url\":\"https://example.org/get\"}")
            << "kelvaro 0.2.0 is available." << QUrl("https://example.org/get");
        QTest::newRow("same")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"version\":\"0.1.0\",\"url\":\"https://example.org/get\"}")
            << "kelvaro is up to date." << QUrl();
        QTest::newRow("newer with a page that is no web page")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"version\":\"9\",\"url\":\"file:///etc/passwd\"}")
            << "kelvaro 9 is available." << QUrl();
        QTest::newRow("newer without a page")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"version\":\"0.3\"}") << "kelvaro 0.3 is available." << QUrl();
        QTest::newRow("newer with a web scheme but no host")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"version\":\"1.0\",\"url\":\"https:relative\"}")
            << "kelvaro 1.0 is available." << QUrl();
        QTest::newRow("older")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"version\":\"0.0.9\",\"url\":\"https://example.org/get\"}")
            << "kelvaro is up to date." << QUrl();
        QTest::newRow("not found") << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << "Could not check for updates."
                                   << QUrl();
        QTest::newRow("not JSON") << QByteArray("HTTP/1.0 200 OK\r\n\r\n<html>") << "Could not check for updates."
                                  << QUrl();
    }
    // The request must be exactly a GET of the feed path with the version as its only query item,
    // plus a Host line and nothing more. canCheckForUpdates turns false while the check runs and
    // true again afterwards, so its change signal fires twice.
    void sendsOnlyTheVersion() {
        QFETCH(QByteArray, answer);
        FeedServer server;
        server.answer = answer;
        QVERIFY(server.isListening());
        Updater updater(server.feed(), QStringLiteral("0.1.0"));
        QVERIFY(updater.canCheckForUpdates());
        QSignalSpy done(&updater, &Updater::checkFinished);
        QSignalSpy can(&updater, &Updater::canCheckForUpdatesChanged);
        updater.checkForUpdates();
        QVERIFY(!updater.canCheckForUpdates());  // one check at a time
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(server.request, "GET /feed.json?version=0.1.0 HTTP/1.0\r\nHost: 127.0.0.1:" +
                                     QByteArray::number(server.serverPort()) + "\r\n\r\n");
        QTEST(done.first().at(0).toString(), "message");
        QTEST(done.first().at(1).toUrl(), "page");
        QVERIFY(updater.canCheckForUpdates());
        QCOMPARE(can.count(), 2);
    }

    // Taking a free port and then closing its listener leaves an address with nothing listening,
    // so the connection fails; the failure is reported and checks are allowed again.
    void unreachableFeed() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        Updater updater(QUrl(QStringLiteral("http://127.0.0.1:%1/feed").arg(port)), QStringLiteral("0.1.0"));
        QSignalSpy done(&updater, &Updater::checkFinished);
        updater.checkForUpdates();
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toString(), QStringLiteral("Could not check for updates."));
        QVERIFY(updater.canCheckForUpdates());
    }
};

QTEST_GUILESS_MAIN(UpdaterTest)
#include "tst_shell_updater.moc"
