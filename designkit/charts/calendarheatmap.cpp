// Week columns, square sizes and texts of the contributions calendar.
#include "calendarheatmap.h"

#include "chartvalues.h"

#include <QHash>
#include <QJSValue>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace calendar {

std::optional<QDate> dayFromKey(const QString& key) {
    // Only ten-character keys are parsed, and the date must exist: "2024-02-30" gives no day.
    if (key.size() != 10) return std::nullopt;
    const QDate d = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString keyOf(QDate date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

namespace {
// Steps back to the nearest firstDayOfWeek on or before day: with Sunday (7) first, a Wednesday
// (3) goes back (3 − 7 + 7) % 7 = 3 days.
QDate weekStart(QDate day, Qt::DayOfWeek first) { return day.addDays(-qint64((day.dayOfWeek() - int(first) + 7) % 7)); }
}  // namespace

QList<Column> weeks(const QList<Day>& days, std::optional<QDate> start, QDate end, Qt::DayOfWeek firstDayOfWeek,
                    const QLocale& locale) {
    QList<Column> columns;
    if (!end.isValid()) return columns;
    QDate s;
    // An explicit start wins; else the earliest readable key; with none, 357 days before end,
    // which gives 52 columns.
    if (start && start->isValid()) {
        s = *start;
    } else {
        for (const Day& day : days) {
            const auto d = dayFromKey(day.date);
            if (d && (!s.isValid() || *d < s)) s = *d;
        }
        if (!s.isValid()) s = end.addDays(-51 * 7);
    }
    QDate cursor = weekStart(s, firstDayOfWeek);
    // One stray early key would make a column for every week since then:
    // keep the last ten years or so, ending with the week of `end`.
    const QDate lastWeek = weekStart(end, firstDayOfWeek);
    // Columns from cursor's week to end's week inclusive; above kMaxColumns, the start moves to
    // 529 weeks before end's week.
    if (cursor.isValid() && cursor.daysTo(lastWeek) / 7 + 1 > kMaxColumns)
        cursor = lastWeek.addDays(-qint64(kMaxColumns - 1) * 7);

    for (int w = 0; cursor.isValid() && cursor <= end; ++w) {
        Column column;
        column.id = w;
        for (int d = 0; d < 7; ++d) {
            const QDate day = cursor.addDays(d);
            if (!day.isValid()) continue;
            // Days after end become pad cells with an empty date and an id of their own, so the
            // last column still has seven cells.
            if (day > end) {
                column.cells.append({QStringLiteral("pad-%1-%2").arg(w).arg(d), QString(), d});
                continue;
            }
            const QString key = keyOf(day);
            column.cells.append({key, key, d});
            // A column is labelled where a month starts, and the first column always; a first of
            // month later in that column overwrites it.
            if (day.day() == 1 || (w == 0 && d == 0)) column.monthLabel = locale.toString(day, QStringLiteral("MMM"));
        }
        columns.append(column);
        cursor = cursor.addDays(7);
    }
    return columns;
}

double cellSize(double availableWidth, int columnCount) {
    if (availableWidth > 1 && columnCount >= 1) {
        // Example: 800 wide with 53 columns gives (800 − 18 − 2 − 4 − 104) / 53 ≈ 12.7, then kept
        // between 11 and 34.
        double size = (availableWidth - kDayLabelWidth - kCellGap - 4 - kCellGap * (columnCount - 1)) / columnCount;
        if (size <= kBaseCellSize) size = kBaseCellSize;
        return std::min(size, 34.0);
    }
    return kBaseCellSize;
}

// A ratio of 0.3 gives 0.5; 0.75 or more gives 1.
double intensityLevel(double ratio) {
    if (ratio < 0.25) return 0.25;
    if (ratio < 0.5) return 0.5;
    if (ratio < 0.75) return 0.75;
    return 1.0;
}

double maximum(const QList<Day>& days) {
    std::vector<double> values;
    values.reserve(size_t(days.size()));
    for (const Day& d : days) values.push_back(d.value);
    return charts::scaleMaximum(values);
}

QString dayTitle(const QString& key, const QLocale& locale) {
    if (key.isEmpty()) return QString();
    const auto d = dayFromKey(key);
    if (!d) return key;
    return locale.toString(*d, QStringLiteral("ddd, MMM d, yyyy"));
}

QList<Day> sampleDays(QDate today) {
    QList<Day> days;
    for (int i = 0; i < 180; ++i) {
        const QDate d = today.addDays(-i);
        if (!d.isValid()) continue;
        // The value repeats every three days: i = 3k gives 0, 3k + 1 gives 2 and 3k + 2 gives 4,
        // since 37 leaves 2 over 7.
        const double value = double((i * 37 + i / 3) % 7);
        days.append({keyOf(d), value, {QStringLiteral("%1 commits").arg(qint64(value))}});
    }
    return days;
}

}  // namespace calendar

namespace {
QList<calendar::Day> daysFromVariant(const QVariant& v) {
    QList<calendar::Day> days;
    for (const QVariant& item : charts::listFromVariant(v)) {
        const QVariantMap map = charts::mapFromVariant(item);
        calendar::Day day;
        day.date = map.value(QStringLiteral("date")).toString();
        bool ok = false;
        day.value = map.value(QStringLiteral("value")).toDouble(&ok);
        // A value that does not read as a number becomes NaN, which fails the value > 0 test later
        // and draws as an empty day.
        if (!ok) day.value = std::nan("");
        for (const QVariant& line : charts::listFromVariant(map.value(QStringLiteral("lines"))))
            day.lines.append(line.toString());
        days.append(day);
    }
    return days;
}
}  // namespace

// Built at once with no days, ending now, so columns exist before any property is set.
CalendarHeatmapLayout::CalendarHeatmapLayout(QObject* parent) : QObject(parent), m_end(QDateTime::currentDateTime()) {
    rebuild();
}

void CalendarHeatmapLayout::setDays(const QVariant& days) {
    m_daysVariant = days;
    QList<calendar::Day> parsed = daysFromVariant(days);
    // daysChanged follows every assignment; the columns are rebuilt only when the parsed days
    // differ.
    emit daysChanged();
    if (parsed == m_days) return;
    m_days = std::move(parsed);
    rebuild();
}

QVariant CalendarHeatmapLayout::start() const { return m_start ? QVariant(m_start->startOfDay()) : QVariant(); }

void CalendarHeatmapLayout::setStart(const QVariant& start) {
    std::optional<QDate> day;
    // Undefined or null clears the start; otherwise only the local date is kept, so two times on
    // one day count as no change.
    if (start.isValid() && !start.isNull()) {
        const QDateTime moment = start.toDateTime();
        if (moment.isValid()) day = moment.toLocalTime().date();
    }
    if (day == m_start) return;
    m_start = day;
    emit startChanged();
    rebuild();
}

void CalendarHeatmapLayout::setEnd(const QDateTime& end) {
    // end always updates and notifies, but the columns are rebuilt only when its local date moves.
    const bool sameDay = end.toLocalTime().date() == m_end.toLocalTime().date();
    m_end = end;
    emit endChanged();
    if (!sameDay) rebuild();
}

void CalendarHeatmapLayout::setAvailableWidth(double width) {
    if (width == m_availableWidth) return;
    m_availableWidth = width;
    // Only the square size follows the width; the columns are not rebuilt.
    m_cellSize = calendar::cellSize(m_availableWidth, m_columnCount);
    emit layoutChanged();
}

QString CalendarHeatmapLayout::dayTitle(const QString& key) const { return calendar::dayTitle(key, QLocale()); }

QVariantList CalendarHeatmapLayout::sampleDays() {
    QVariantList out;
    for (const calendar::Day& d : calendar::sampleDays(QDate::currentDate())) {
        out.append(QVariantMap{{QStringLiteral("date"), d.date},
                               {QStringLiteral("value"), d.value},
                               {QStringLiteral("lines"), QVariant(d.lines)}});
    }
    return out;
}

void CalendarHeatmapLayout::rebuild() {
    const QLocale locale;
    const QList<calendar::Column> columns = calendar::weeks(m_days, m_start, m_end.toLocalTime().date(),
                                                            locale.firstDayOfWeek(), locale);
    QHash<QString, const calendar::Day*> lookup;
    // For a date listed twice, the first entry is drawn. The pointers stay valid because m_days is
    // not changed during this rebuild.
    for (const calendar::Day& d : m_days)
        if (!lookup.contains(d.date)) lookup.insert(d.date, &d);
    m_maximum = calendar::maximum(m_days);

    m_columns.clear();
    for (const calendar::Column& c : columns) {
        QVariantList cells;
        for (const calendar::Cell& cell : c.cells) {
            const calendar::Day* day = cell.date.isEmpty() ? nullptr : lookup.value(cell.date, nullptr);
            // -1: drawn as an empty day.
            double opacity = -1;
            // Only positive values get a level, from their share of the largest: with a maximum of
            // 4, a value of 2 gives ratio 0.5 and level 0.75.
            if (day && day->value > 0) opacity = calendar::intensityLevel(day->value / m_maximum);
            cells.append(QVariantMap{
                {QStringLiteral("id"), cell.id},
                {QStringLiteral("date"), cell.date},
                {QStringLiteral("dayOfWeek"), cell.dayOfWeek},
                {QStringLiteral("hasDay"), day != nullptr},
                {QStringLiteral("opacity"), opacity},
                {QStringLiteral("lines"), day ? QVariant(day->lines) : QVariant(QStringList())},
                {QStringLiteral("title"), calendar::dayTitle(cell.date, locale)},
            });
        }
        m_columns.append(QVariantMap{{QStringLiteral("id"), c.id},
                                     {QStringLiteral("monthLabel"), c.monthLabel},
                                     {QStringLiteral("cells"), cells}});
    }
    // Kept so a later width change can recompute the size without rebuilding.
    m_columnCount = int(columns.size());
    m_cellSize = calendar::cellSize(m_availableWidth, m_columnCount);
    ++m_rebuilds;
    emit layoutChanged();
}

}  // namespace orvia
