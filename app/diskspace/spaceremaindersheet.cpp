#include "spaceremaindersheet.h"

namespace kelvaro::app {

SpaceRemainderSheet::SpaceRemainderSheet(QObject* parent) : QObject(parent) {}

void SpaceRemainderSheet::show(SpaceRemainderList* list) {
    if (replaceShownList(this, m_list, list)) emit listChanged();
}

}  // namespace kelvaro::app
