/*
 * Wraps a compare-folders view model, held by value, behind the compare port. Status, result and
 * can-compare changes all raise the port's changed signal, status changes also raise
 * statusChanged, and a change to either folder raises foldersChanged. Both constructors wire these
 * links once; the second builds the model over the given engine.
 */
#include "compareport.h"

namespace kelvaro::app {

CompareScreenPort::CompareScreenPort(QObject* parent) : ComparePort(parent) { connectModel(); }

CompareScreenPort::CompareScreenPort(EngineSeam& engine, QObject* parent) : ComparePort(parent), m_model(engine) {
    connectModel();
}

void CompareScreenPort::connectModel() {
    connect(&m_model, &CompareFoldersViewModel::statusChanged, this, &ComparePort::statusChanged);
    for (auto signal : {&CompareFoldersViewModel::statusChanged, &CompareFoldersViewModel::resultChanged,
                        &CompareFoldersViewModel::canCompareChanged})
        connect(&m_model, signal, this, &ComparePort::changed);
    for (auto signal : {&CompareFoldersViewModel::folderAChanged, &CompareFoldersViewModel::folderBChanged})
        connect(&m_model, signal, this, &ComparePort::foldersChanged);
}

std::optional<std::uint64_t> CompareScreenPort::resultFileCount() const {
    if (!m_model.hasResult()) return std::nullopt;
    const qint64 total = m_model.figures()->totalCount();
    // A non-positive total reads as zero instead of being cast as it stands; the count is absent
    // only when there is no result.
    return total > 0 ? std::uint64_t(total) : 0;
}

void CompareScreenPort::setFolders(const QString& a, const QString& b) {
    m_model.setFolderA(a);
    m_model.setFolderB(b);
}

}  // namespace kelvaro::app
