// Every symbol name in the table draws a real glyph; unknown names show the
// fallback and are listed.
#include "symbols.h"
#include "testhome.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using orvia::Symbols;

// Each private slot runs as one test, in the order declared.
class SymbolsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so this setup is repeated for each one.
    void init() { orvia::test::failOnQmlWarnings(); }

    void fontLoads() { QCOMPARE(Symbols::instance().fontFamily(), QStringLiteral("Material Icons")); }

    void everyMappedNameHasAGlyph() {
        QFont font(Symbols::instance().fontFamily());
        font.setPixelSize(24);
        // The raw font is the font that was actually resolved for the family, so glyph coverage is
        // checked against the real font file rather than against a name.
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QStringList missing;
        const QStringList names = Symbols::mappedNames();
        // A threshold of more than 100 names keeps an empty or cut-down table from passing the
        // loop trivially.
        QVERIFY(names.size() > 100);
        // Misses are collected instead of failing on the first one, so one run reports every
        // unsupported name, joined with spaces at the end.
        for (const QString& name : names)
            if (!raw.supportsCharacter(static_cast<uint>(Symbols::codePoint(name)))) missing << name;
        // Unknown names draw the fallback, so the fallback needs a glyph as well.
        QVERIFY(raw.supportsCharacter(static_cast<uint>(Symbols::fallbackCodePoint())));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    void namesTheScreensUseAreMapped() {
        // Each name is checked on its own, and the failure message is that name.
        for (const char* name : {"arrow.left.arrow.right",
                                 "circle.circle",
                                 "chart.pie",
                                 "square.stack.3d.up",
                                 "xmark",
                                 "checkmark",
                                 "folder.fill",
                                 "trash",
                                 "square.grid.3x3.square",
                                 "circle.slash",
                                 "cursorarrow.click.2",
                                 "photo.badge.plus",
                                 "play.rectangle.on.rectangle",
                                 "checkmark.seal.fill",
                                 "wand.and.rays",
                                 "location.fill",
                                 "phone.fill",
                                 "safari.fill",
                                 "bag.fill",
                                 "alarm.fill",
                                 "stopwatch.fill"})
            QVERIFY2(Symbols::instance().isMapped(QLatin1String(name)), name);
    }

    void unmappedNamesAreListed() {
        Symbols& s = Symbols::instance();
        // The unmapped list is state kept in the shared singleton across tests. It is cleared
        // before the spy exists, so the clear's own signal is not counted.
        s.clearUnmappedNames();
        QSignalSpy spy(&s, &Symbols::unmappedNamesChanged);
        const QString fallback = s.glyph(QStringLiteral("no.such.symbol"));
        QCOMPARE(fallback, QString(QChar(0xe8fd)));
        s.glyph(QStringLiteral("no.such.symbol"));
        s.glyph(QStringLiteral("xmark"));
        s.glyph(QStringLiteral("another.missing"));
        // The list comes back sorted, not in lookup order. The repeated lookup and the mapped
        // "xmark" add nothing.
        QCOMPARE(s.unmappedNames(), (QStringList{"another.missing", "no.such.symbol"}));
        // One signal per new name: the repeat and the mapped name emit none.
        QCOMPARE(spy.count(), 2);
    }

    void symbolImageInQml() {
        // Clearing here leaves only the two QML lookups below in the list checked at the end.
        Symbols::instance().clearUnmappedNames();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Orvia
            Item {
                property alias known: known
                SymbolImage { id: known; name: "chart.pie"; size: 20 }
                SymbolImage { name: "made.up.name" }
            })",
                          QUrl());
        // create returns null on a QML error, which the next line turns into the error text. The
        // unique_ptr deletes the tree when the test ends.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The alias exposes only the first SymbolImage. The second is observed only through the
        // unmapped list.
        auto* known = root->property("known").value<QObject*>();
        QCOMPARE(known->property("text").toString(), QString(QChar(0xe6c4)));
        QCOMPARE(known->property("font").value<QFont>().family(), QStringLiteral("Material Icons"));
        // The item's size of 20 becomes the font's pixel size.
        QCOMPARE(known->property("font").value<QFont>().pixelSize(), 20);
        QCOMPARE(Symbols::instance().unmappedNames(), QStringList{"made.up.name"});
    }
};

// Fonts and QML items need a QGuiApplication, so main is written out here.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    SymbolsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_symbols.moc"
