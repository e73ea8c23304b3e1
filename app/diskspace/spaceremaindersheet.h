// The disk-space remainder sheet as it reads it: the list of what a "more"
// piece of the map holds while the sheet is open; the disk-space model
// makes the list for the piece tapped.
#pragma once

#include "spacepagedlists.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class SpaceRemainderSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its remainder sheet.")
    // The list while the sheet is open, else null.
    Q_PROPERTY(kelvaro::app::SpaceRemainderList* list READ list NOTIFY listChanged FINAL)

public:
    explicit SpaceRemainderSheet(QObject* parent = nullptr);

    SpaceRemainderList* list() const { return m_list; }
    // Opens the sheet on `list` (which it takes), or closes it with none;
    // the list shown before is deleted.
    void show(SpaceRemainderList* list);
    Q_INVOKABLE void close() { show(nullptr); }

signals:
    void listChanged();

private:
    QPointer<SpaceRemainderList> m_list;
};

}  // namespace kelvaro::app
