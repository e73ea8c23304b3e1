// The rows of one picker, each a label and the value it stores, with the
// lookups both ways that a picker's index needs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace kelvaro::app {

// One row: what the picker shows and the value it stores.
struct PickerChoice {
    Q_GADGET
    QML_VALUE_TYPE(pickerChoice)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(qint64 value MEMBER value)
public:
    QString text;
    qint64 value = 0;
    bool operator==(const PickerChoice&) const = default;
};

class ChoiceList {
    Q_GADGET
    QML_VALUE_TYPE(choiceList)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    // Each row as a pickerChoice, in order.
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)
public:
    ChoiceList() = default;
    ChoiceList(std::initializer_list<PickerChoice> rows) : m_rows(rows) {}

    const QList<PickerChoice>& rows() const { return m_rows; }
    QStringList labels() const;
    QVariantList choices() const;
    // The row that stores `value`; -1 when none does (the value stays in
    // force, the picker shows nothing chosen).
    Q_INVOKABLE int indexOf(qint64 value) const;
    // The value of row `index`; none outside the rows.
    std::optional<qint64> value(int index) const;
    // The same for a picker, which only offers its rows: 0 outside them.
    Q_INVOKABLE qint64 valueAt(int index) const { return value(index).value_or(0); }

    bool operator==(const ChoiceList&) const = default;

private:
    QList<PickerChoice> m_rows;
};

}  // namespace kelvaro::app
