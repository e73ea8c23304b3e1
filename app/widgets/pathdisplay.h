// Paths and names as the screens show them: the display form of a path key
// (shownPath), the note an escaped name carries, and tooltip texts that show a
// name as it is.
#pragma once

#include "pathkey.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// A plain text as a tooltip shows it unchanged. A tooltip guesses whether its
// text is markup, so a name like "<b>tag&amp;.html" would show as a bold
// "tag&.html": such a text is escaped into markup that draws the text itself,
// spaces and line breaks kept; any other text is returned as it is.
QString toolTipText(const QString& plain);

// A path key's tooltip: `lead` and its shown form, and for a name that is
// not valid UTF-8 the note that says so on a line of its own; ready for a
// tooltip.
QString pathToolTip(const QString& key, const QString& lead = QString());

class PathDisplay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // The shown form of a path key (or a name).
    Q_INVOKABLE static QString shown(const QString& key) { return shownPath(key); }
    // The shown form of the key's last component.
    Q_INVOKABLE static QString name(const QString& key);
    // True when the key shows escaped bytes.
    Q_INVOKABLE static bool escaped(const QString& key) { return hasHeldBytes(key); }
    Q_INVOKABLE static QString toolTip(const QString& key, const QString& lead = QString()) {
        return pathToolTip(key, lead);
    }
    // A plain text (that may hold names) made ready for a tooltip.
    Q_INVOKABLE static QString plainToolTip(const QString& text) { return toolTipText(text); }
};

}  // namespace kelvaro::app
