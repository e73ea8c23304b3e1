// The About window's texts and the three web addresses of the program.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

QUrl websiteUrl();
QUrl supportUrl();
QUrl privacyUrl();

// The three sentences of the credits, one a line.
QStringList aboutCreditLines();
// The line of links as it reads: "Website  ·  Support  ·  Privacy".
QString aboutLinksText();
// The same line with each word a link, for rich text.
QString aboutLinksHtml();

class About : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList creditLines READ creditLines CONSTANT FINAL)
    Q_PROPERTY(QString linksText READ linksText CONSTANT FINAL)
    Q_PROPERTY(QString linksHtml READ linksHtml CONSTANT FINAL)
    Q_PROPERTY(QUrl websiteUrl READ website CONSTANT FINAL)
    Q_PROPERTY(QUrl supportUrl READ support CONSTANT FINAL)
    Q_PROPERTY(QUrl privacyUrl READ privacy CONSTANT FINAL)
    // "Version " and the program's version.
    Q_PROPERTY(QString versionText READ versionText CONSTANT FINAL)

public:
    using QObject::QObject;
    static QStringList creditLines() { return aboutCreditLines(); }
    static QString linksText() { return aboutLinksText(); }
    static QString linksHtml() { return aboutLinksHtml(); }
    static QUrl website() { return websiteUrl(); }
    static QUrl support() { return supportUrl(); }
    static QUrl privacy() { return privacyUrl(); }
    static QString versionText();
};

}  // namespace kelvaro::app
