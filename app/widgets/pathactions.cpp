/*
 * Turns each non-empty path key into a URL and hands the whole list to the file manager at once.
 */
#include "pathactions.h"

#include "pathkey.h"
#include "reveal.h"

namespace kelvaro::app {

void PathActions::reveal(const QStringList& keys) {
    QList<QUrl> items;
    for (const QString& key : keys)
        if (!key.isEmpty()) items << pathUrl(key);
    orvia::revealItemsInFileManager(items);
}

}  // namespace kelvaro::app
