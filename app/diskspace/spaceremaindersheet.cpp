#include "spaceremaindersheet.h"

namespace kelvaro::app {

SpaceRemainderSheet::SpaceRemainderSheet(QObject* parent) : QObject(parent) {}

void SpaceRemainderSheet::show(SpaceRemainderList* list) {
    SpaceRemainderList* old = m_list;
    if (list) list->setParent(this);
    m_list = list;
    emit listChanged();
    if (old && old != list) old->deleteLater();
}

}  // namespace kelvaro::app
