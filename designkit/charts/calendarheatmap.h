// The contributions calendar's layout: week columns of day cells from a
// list of days and a range, the square size for a width, intensity levels,
// day titles, and `CalendarHeatmapLayout`, which serves them to QML.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace calendar {

struct Day {
    QString date;  // "yyyy-MM-dd"
    double value = 0;
    QStringList lines;
    friend bool operator==(const Day&, const Day&) = default;
};

struct Cell {
    QString id;
    QString date;  // empty for a pad cell after the end
    int dayOfWeek = 0;
};

struct Column {
    int id = 0;
    QList<Cell> cells;
    QString monthLabel;  // empty: none
};

// At most this many columns (about ten years): earlier weeks are left out.
constexpr int kMaxColumns = 530;
constexpr double kCellGap = 2;
constexpr double kDayLabelWidth = 18;
constexpr double kBaseCellSize = 11;

std::optional<QDate> dayFromKey(const QString& key);
QString keyOf(QDate date);
// The week columns from the first shown day to `end`; the first column
// starts on the first weekday (`firstDayOfWeek`) of the week holding the
// first day. `monthFormat` writes month labels.
QList<Column> weeks(const QList<Day>& days, std::optional<QDate> start, QDate end, Qt::DayOfWeek firstDayOfWeek,
                    const QLocale& locale);
double cellSize(double availableWidth, int columnCount);
double intensityLevel(double ratio);
// The largest value of all days (1 with none), never below 0.0001.
double maximum(const QList<Day>& days);
// "Tue, Mar 4, 2025" in US English; the key itself when it cannot be read.
QString dayTitle(const QString& key, const QLocale& locale);
// The catalogue demo's 180 days ending `today`: values 0, 2 and 4.
QList<Day> sampleDays(QDate today);

}  // namespace calendar

// Everything the calendar view draws, rebuilt when its inputs change in a
// way that shows: `end` and `start` count by calendar day.
class CalendarHeatmapLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The days: { date: "yyyy-MM-dd", value, lines: [texts] }. Default none.
    Q_PROPERTY(QVariant days READ days WRITE setDays NOTIFY daysChanged FINAL)
    // First day shown (a date, or undefined: from the data). Default undefined.
    Q_PROPERTY(QVariant start READ start WRITE setStart NOTIFY startChanged FINAL)
    // Last moment shown. Default now, when made.
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged FINAL)
    // The width the host measured. Default 0 (squares of 11).
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY layoutChanged FINAL)
    // [{ id, monthLabel, cells: [{ id, date, dayOfWeek, hasDay, opacity, lines, title }] }]
    Q_PROPERTY(QVariantList columns READ columns NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double cellSize READ cellSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double maximum READ maximum NOTIFY layoutChanged FINAL)
    // How many times the columns were rebuilt (for tests).
    Q_PROPERTY(int rebuilds READ rebuilds NOTIFY layoutChanged FINAL)

public:
    explicit CalendarHeatmapLayout(QObject* parent = nullptr);

    QVariant days() const { return m_daysVariant; }
    void setDays(const QVariant& days);
    QVariant start() const;
    void setStart(const QVariant& start);
    QDateTime end() const { return m_end; }
    void setEnd(const QDateTime& end);
    double availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(double width);
    QVariantList columns() const { return m_columns; }
    double cellSize() const { return m_cellSize; }
    double maximum() const { return m_maximum; }
    int rebuilds() const { return m_rebuilds; }

    Q_INVOKABLE QString dayTitle(const QString& key) const;
    // The demo's sample days ending today.
    Q_INVOKABLE static QVariantList sampleDays();

signals:
    void daysChanged();
    void startChanged();
    void endChanged();
    void layoutChanged();

private:
    void rebuild();

    QVariant m_daysVariant;
    QList<calendar::Day> m_days;
    std::optional<QDate> m_start;
    QDateTime m_end;
    double m_availableWidth = 0;
    QVariantList m_columns;
    double m_cellSize = calendar::kBaseCellSize;
    double m_maximum = 1;
    int m_columnCount = 0;
    int m_rebuilds = 0;
};

}  // namespace orvia
