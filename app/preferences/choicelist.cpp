/*
 * Turns a picker's rows into what QML reads (the labels, and each row as a variant) and maps
 * between row index and stored value by linear scans over m_rows.
 */
#include "choicelist.h"

#include <QVariant>

namespace kelvaro::app {

QStringList ChoiceList::labels() const {
    QStringList out;
    for (const PickerChoice& row : m_rows) out << row.text;
    return out;
}

QVariantList ChoiceList::choices() const {
    QVariantList out;
    for (const PickerChoice& row : m_rows) out << QVariant::fromValue(row);
    return out;
}

int ChoiceList::indexOf(qint64 value) const {
    // When two rows store the same value, the first of them wins.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].value == value) return int(i);
    return -1;
}

std::optional<qint64> ChoiceList::value(int index) const {
    if (index < 0 || index >= m_rows.size()) return std::nullopt;
    return m_rows[index].value;
}

}  // namespace kelvaro::app
