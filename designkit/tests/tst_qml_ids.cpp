// No QML id in the kit or the application takes the name of an Item
// property: inside a delegate or a child, the item's own property of that
// name hides the id (a `scale` id read as a delegate's own scale factor
// drew "NaN" labels).
#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QSet<QString> itemPropertyNames() {
    QSet<QString> names;
    const QMetaObject& meta = QQuickItem::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i) names.insert(QString::fromLatin1(meta.property(i).name()));
    return names;
}

}  // namespace

class QmlIdsTest : public QObject {
    Q_OBJECT

private slots:
    void noIdIsAnItemProperty_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("app") << QStringLiteral(KELVARO_SOURCE_DIR "/app");
        QTest::newRow("designkit") << QStringLiteral(KELVARO_SOURCE_DIR "/designkit");
    }

    void noIdIsAnItemProperty() {
        QFETCH(QString, folder);
        const QSet<QString> reserved = itemPropertyNames();
        QVERIFY(reserved.contains(QStringLiteral("scale")));
        QVERIFY(reserved.contains(QStringLiteral("layer")));
        static const QRegularExpression idLine(QStringLiteral(R"(^\s*id\s*:\s*([A-Za-z_]\w*)\s*;?\s*(//.*)?$)"),
                                               QRegularExpression::MultilineOption);
        QStringList found;
        int files = 0;
        QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = idLine.globalMatch(text); match.hasNext();) {
                const auto m = match.next();
                if (!reserved.contains(m.captured(1))) continue;
                const int line = int(text.left(m.capturedStart(1)).count(u'\n')) + 1;
                found << QStringLiteral("%1:%2: id: %3").arg(path).arg(line).arg(m.captured(1));
            }
        }
        QVERIFY2(files > 0, qPrintable(folder));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(QmlIdsTest)
#include "tst_qml_ids.moc"
