/*
 * Builds the tooltip and display texts of path keys, escaping any text a tooltip might take for
 * markup.
 */
#include "pathdisplay.h"

#include "folderpaths.h"

#include <QTextDocument>

namespace kelvaro::app {

QString toolTipText(const QString& plain) {
    if (!Qt::mightBeRichText(plain)) return plain;
    // Markup keeps spaces in "pre-wrap" but line breaks only as <br>.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") +
           plain.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</div>");
}

QString pathToolTip(const QString& key, const QString& lead) {
    const QString note = shownPathNote(key);
    const QString text = lead + shownPath(key);
    // The note goes on its own line; toolTipText turns that break into <br> when the text needs
    // escaping.
    return toolTipText(note.isEmpty() ? text : text + u'\n' + note);
}

QString PathDisplay::name(const QString& key) { return paths::shownName(key); }

}  // namespace kelvaro::app
