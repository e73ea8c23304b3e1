// The compare screen's model as the main window reaches it: its status,
// the size of the result shown, and the compare, reset and folder commands.
#pragma once

#include "comparefoldersviewmodel.h"
#include "screenports.h"

namespace kelvaro::app {

class CompareScreenPort final : public ComparePort {
    Q_OBJECT
public:
    explicit CompareScreenPort(QObject* parent = nullptr);
    CompareScreenPort(EngineSeam& engine, QObject* parent = nullptr);

    QObject* screenModel() override { return &m_model; }
    CompareFoldersViewModel& model() { return m_model; }

    ScanStatus status() const override { return m_model.status(); }
    std::optional<std::uint64_t> resultFileCount() const override;
    bool canCompare() const override { return m_model.canCompare(); }
    void reset() override { m_model.reset(); }
    void compare() override { m_model.compare(); }
    void setFolders(const QString& a, const QString& b) override;

private:
    void connectModel();

    CompareFoldersViewModel m_model;
};

}  // namespace kelvaro::app
