#include "screenadapters.h"

namespace kelvaro::app {

CompareAdapter::CompareAdapter(QObject* parent) : ComparePort(parent), m_model(new CompareFoldersViewModel(this)) {
    connect(m_model, &CompareFoldersViewModel::statusChanged, this, [this] {
        emit statusChanged();
        emit changed();
    });
    connect(m_model, &CompareFoldersViewModel::resultChanged, this, &ComparePort::changed);
    connect(m_model, &CompareFoldersViewModel::canCompareChanged, this, &ComparePort::changed);
}

std::optional<std::uint64_t> CompareAdapter::resultFileCount() const {
    if (!m_model->hasResult()) return std::nullopt;
    return std::uint64_t(m_model->totalCount());
}

void CompareAdapter::setFolders(const QString& a, const QString& b) {
    m_model->setFolderA(a);
    m_model->setFolderB(b);
}

}  // namespace kelvaro::app
