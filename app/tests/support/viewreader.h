// Reads an item model the way a view does: the model runs under
// QAbstractItemModelTester, and after every change it announces, each row it
// names is read at once. A row that answers nothing means the model told of
// rows its owner no longer holds (a read past the end of a list in the
// application).
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QStringList>

#include <algorithm>

namespace kelvaro::app::test {

class ViewReader : public QObject {
public:
    explicit ViewReader(QAbstractItemModel* model)
        : m_model(model), m_tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest) {
        const QList<int> roles = model->roleNames().keys();
        m_role = roles.isEmpty() ? Qt::DisplayRole : *std::min_element(roles.cbegin(), roles.cend());
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            read(QStringLiteral("dataChanged"), from.row(), to.row());
        });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { read(QStringLiteral("rowsInserted"), first, last); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { readAll(QStringLiteral("modelReset")); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { readAll(QStringLiteral("layoutChanged")); });
        readAll(QStringLiteral("start"));
    }

    // The rows that answered nothing, as "signal: row n"; empty when all did.
    const QStringList& problems() const { return m_problems; }
    // How many rows were read in all.
    int reads() const { return m_reads; }

private:
    void readAll(const QString& when) { read(when, 0, m_model->rowCount() - 1); }
    void read(const QString& when, int first, int last) {
        for (int row = first; row <= last; ++row) {
            ++m_reads;
            if (!m_model->index(row, 0).data(m_role).isValid())
                m_problems << QStringLiteral("%1: row %2 of %3").arg(when).arg(row).arg(m_model->rowCount());
        }
    }

    QAbstractItemModel* m_model;
    QAbstractItemModelTester m_tester;
    int m_role = Qt::DisplayRole;
    QStringList m_problems;
    int m_reads = 0;
};

}  // namespace kelvaro::app::test
