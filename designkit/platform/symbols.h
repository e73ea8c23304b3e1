// Symbol names mapped to glyphs of the Material Icons font, and the font.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

namespace orvia {

// Screens name their symbols the way the design does ("chart.pie",
// "xmark"); this table turns each name into a Material Icons code point
// (Debian's fonts-material-design-icons-iconfont). A name missing from the
// table shows the fallback glyph (a question mark in a circle) and is
// remembered, so tests can list every name a screen used but the table lacks.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QStringList unmappedNames READ unmappedNames NOTIFY unmappedNamesChanged FINAL)

public:
    static Symbols& instance();
    static Symbols* create(QQmlEngine*, QJSEngine*);

    // Loads the font (once) and gives its family; empty when the font file
    // is missing.
    QString fontFamily() const;

    // The code point of a name, or 0 when the table lacks it.
    static char32_t codePoint(const QString& name);
    static char32_t fallbackCodePoint() { return 0xe8fd; }  // help_outline
    // The text to draw for a name: its glyph, or the fallback glyph (and the
    // name is recorded as unmapped).
    Q_INVOKABLE QString glyph(const QString& name);
    Q_INVOKABLE bool isMapped(const QString& name) const { return codePoint(name) != 0; }
    static QStringList mappedNames();

    QStringList unmappedNames() const;
    Q_INVOKABLE void clearUnmappedNames();

signals:
    void unmappedNamesChanged();

private:
    explicit Symbols(QObject* parent);
    QSet<QString> m_unmapped;
};

}  // namespace orvia
