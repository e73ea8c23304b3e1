/*
 * Builds the shared row model and keeps the ticks the rows show. A change of ticks refreshes only
 * the tick role.
 */
#include "folderpages.h"

namespace kelvaro::app {

FolderPages::FolderPages(QHash<int, QByteArray> roleNames, ValueListModel::Counter counter,
                         ValueListModel::Reader reader, int tickRole, SegmentText segmentText, QObject* parent)
    : QObject(parent),
      m_tickRole(tickRole),
      m_segmentText(segmentText),
      m_model(new ValueListModel(std::move(roleNames), std::move(counter), std::move(reader), this)) {}

void FolderPages::setSelection(const FolderSelection& selection) {
    // An equal selection skips the role refresh.
    if (selection == m_selection) return;
    m_selection = selection;
    m_model->refreshRoles({m_tickRole});
}

}  // namespace kelvaro::app
