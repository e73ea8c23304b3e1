#include "tablewidths.h"

#include "userdefaults.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace tables {

double gaps(int columnCount) { return kColSpacing * std::max(columnCount - 1, 0) + kHInset; }

double naturalColumnWidth(const QList<Width>& declared, const UserWidths& user, int index) {
    if (const auto it = user.constFind(index); it != user.constEnd()) return it.value();
    if (declared.at(index)) return *declared.at(index);
    return kFlexMinWidth;
}

double naturalWidth(const QList<Width>& declared, const UserWidths& user) {
    double sum = 0;
    for (int i = 0; i < declared.size(); ++i) sum += naturalColumnWidth(declared, user, i);
    return sum + gaps(int(declared.size()));
}

bool needsHorizontalScroll(double available, double natural) { return available > 0 && available < natural; }

QList<Width> resolvedWidths(const QList<Width>& declared, const UserWidths& user, double available, bool resizable) {
    const int n = int(declared.size());
    QList<Width> out;
    out.reserve(n);
    if (needsHorizontalScroll(available, naturalWidth(declared, user))) {
        for (int i = 0; i < n; ++i) out.append(naturalColumnWidth(declared, user, i));
        return out;
    }
    const auto fixedWidth = [&](int i) -> Width {
        if (const auto it = user.constFind(i); it != user.constEnd()) return it.value();
        return declared.at(i);
    };
    if (resizable && available > 0) {
        double fixedSum = 0;
        int flexible = 0;
        for (int i = 0; i < n; ++i) {
            if (const Width w = fixedWidth(i)) fixedSum += *w;
            else ++flexible;
        }
        const double share = flexible > 0
                                 ? std::max(std::max(available - fixedSum - gaps(n), 0.0) / flexible, kMinColWidth)
                                 : 0;
        for (int i = 0; i < n; ++i) out.append(fixedWidth(i) ? fixedWidth(i) : Width(share));
        return out;
    }
    for (int i = 0; i < n; ++i) out.append(fixedWidth(i));
    return out;
}

QList<double> cellWidths(const QList<Width>& resolved, double layoutWidth) {
    double fixedSum = 0;
    int flexible = 0;
    for (const Width& w : resolved) {
        if (w) fixedSum += *w;
        else ++flexible;
    }
    const double share = flexible > 0 ? std::max(layoutWidth - gaps(int(resolved.size())) - fixedSum, 0.0) / flexible
                                      : 0;
    QList<double> out;
    out.reserve(resolved.size());
    for (const Width& w : resolved) out.append(w ? *w : share);
    return out;
}

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

}  // namespace

std::optional<UserWidths> parseSavedWidths(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap map = stored.toMap();
    for (const QVariant& v : map) {
        if (!isNumber(v)) return std::nullopt;
    }
    static const QRegularExpression decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    UserWidths out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!decimal.match(it.key()).hasMatch()) continue;
        bool ok = false;
        const qint64 index = it.key().toLongLong(&ok);
        if (!ok) continue;  // outside the signed 64-bit range
        const double width = it.value().toDouble();
        if (!std::isfinite(width) || width <= 0) continue;
        out.insert(index, width);
    }
    return out;
}

QVariantMap savedWidthsValue(const UserWidths& user) {
    QVariantMap out;
    for (auto it = user.constBegin(); it != user.constEnd(); ++it)
        out.insert(QString::number(it.key()), double(it.value()));
    return out;
}

QString storageKeyFor(const QString& storageKey) { return QStringLiteral("themedTable.widths.") + storageKey; }

QString grabberLabel(const QString& title, int index) {
    const QString name = title.isEmpty() ? QCoreApplication::translate("ThemedTable", "column %1").arg(index + 1)
                                         : title;
    return QCoreApplication::translate("ThemedTable", "Resize %1 column").arg(name);
}

}  // namespace tables

void TableWidths::setDeclaredWidths(const QVariantList& widths) {
    QList<tables::Width> declared;
    declared.reserve(widths.size());
    for (const QVariant& v : widths) {
        bool ok = false;
        const double w = v.toDouble(&ok);
        declared.append(v.isValid() && !v.isNull() && ok && std::isfinite(w) ? tables::Width(w) : std::nullopt);
    }
    if (declared == m_declared && widths.size() == m_declaredVariant.size()) return;
    m_declaredVariant = widths;
    m_declared = declared;
    emit naturalWidthChanged();
    emit layoutChanged();
}

void TableWidths::setResizable(bool resizable) {
    if (m_resizable == resizable) return;
    m_resizable = resizable;
    emit layoutChanged();
}

void TableWidths::setStorageKey(const QString& key) {
    if (m_storageKey == key) return;
    m_storageKey = key;
    emit storageKeyChanged();
}

void TableWidths::setLayoutWidth(double width) {
    if (m_layoutWidth == width) return;
    m_layoutWidth = width;
    emit layoutChanged();
}

double TableWidths::naturalWidth() const { return tables::naturalWidth(m_declared, m_user); }

bool TableWidths::needsHorizontalScroll() const { return tables::needsHorizontalScroll(m_available, naturalWidth()); }

QVariantList TableWidths::resolvedWidthsVariant() const {
    QVariantList out;
    for (const tables::Width& w : tables::resolvedWidths(m_declared, m_user, m_available, m_resizable))
        out.append(w ? QVariant(*w) : QVariant::fromValue(nullptr));
    return out;
}

QVariantList TableWidths::cellWidthsVariant() const {
    QVariantList out;
    const auto resolved = tables::resolvedWidths(m_declared, m_user, m_available, m_resizable);
    for (double w : tables::cellWidths(resolved, m_layoutWidth)) out.append(w);
    return out;
}

QVariantMap TableWidths::userWidthsVariant() const { return tables::savedWidthsValue(m_user); }

void TableWidths::shown(double width) {
    m_available = width;
    const tables::UserWidths before = m_user;
    loadWidths();
    if (m_user != before) emit naturalWidthChanged();
    emit layoutChanged();
}

void TableWidths::measured(double width) {
    if (m_available == width) return;
    m_available = width;
    emit layoutChanged();
}

void TableWidths::dragTo(int index, double translation) {
    if (index < 0 || index >= m_declared.size()) return;
    if (!m_dragBase.contains(index)) {
        const auto resolved = tables::resolvedWidths(m_declared, m_user, m_available, m_resizable);
        m_dragBase.insert(index, resolved.at(index).value_or(tables::kGrabberStartWidth));
    }
    m_user.insert(index, std::max(m_dragBase.value(index) + translation, tables::kMinColWidth));
    emit naturalWidthChanged();
    emit layoutChanged();
}

void TableWidths::endDrag(int index) {
    m_dragBase.remove(index);
    saveWidths();
}

void TableWidths::resetColumn(int index) {
    if (m_user.remove(index) > 0) {
        emit naturalWidthChanged();
        emit layoutChanged();
    }
    saveWidths();
}

void TableWidths::loadWidths() {
    if (m_storageKey.isEmpty() || !m_user.isEmpty()) return;
    const auto read = tables::parseSavedWidths(UserDefaults::standard().value(tables::storageKeyFor(m_storageKey)));
    if (read) m_user = *read;
}

void TableWidths::saveWidths() const {
    if (m_storageKey.isEmpty()) return;
    UserDefaults::standard().setValue(tables::storageKeyFor(m_storageKey), tables::savedWidthsValue(m_user));
}

}  // namespace orvia
