// The screen models of the program seen through the shell's ports.
#pragma once

#include "comparefoldersviewmodel.h"
#include "screenports.h"

namespace kelvaro::app {

// The compare screen's own model, owned by the adapter.
class CompareAdapter final : public ComparePort {
    Q_OBJECT
public:
    explicit CompareAdapter(QObject* parent = nullptr);
    QObject* screenModel() override { return m_model; }
    ScanStatus status() const override { return m_model->status(); }
    std::optional<std::uint64_t> resultFileCount() const override;
    bool canCompare() const override { return m_model->canCompare(); }
    void reset() override { m_model->reset(); }
    void compare() override { m_model->compare(); }
    void setFolders(const QString& a, const QString& b) override;

private:
    CompareFoldersViewModel* m_model;
};

}  // namespace kelvaro::app
