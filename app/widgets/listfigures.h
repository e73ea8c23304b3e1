// The figures the paged lists and review sheets of several screens show: the
// range of rows a page holds, and the width of a location's bar.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>

namespace kelvaro::app {

// "none" when `total` is 0 or less, else the rows page `page` (from 0) holds
// of pages of `pageSize` rows, `rowCount` of them, and the total:
// "101–200 of 1,234" (en dash), numbers grouped in `locale`.
QString pageRangeText(std::int64_t page, std::int64_t pageSize, std::int64_t rowCount, std::int64_t total,
                      const QLocale& locale = QLocale());

// The figures QML reads, the same for C++.
class ListFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // The width of a location's bar in a track `available` wide: its share of
    // the largest location, at least 2 when there is a largest (so a small
    // location still shows, even in a track not laid out yet), 0 when the
    // largest is 0.
    Q_INVOKABLE static double locationBarWidth(double available, double bytes, double largest);
};

}  // namespace kelvaro::app
