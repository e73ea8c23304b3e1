// `GlowTrace`: an oscilloscope line graph. Each series is a smooth glowing
// curve over a faint grid in a fixed value range, newest value on the right
// edge, with an optional caret there.
#pragma once

#include "instrumentitem.h"

#include <QColor>
#include <QPainterPath>
#include <QVariantList>

#include <optional>
#include <vector>

namespace orvia {

// One series: name (used by accessibility), values oldest first, colour.
struct GlowSeriesData {
    QString name;
    std::vector<double> values;
    QColor color;
};

// The points of one series on a W x H trace (see GlowTrace).
std::vector<QPointF> glowTracePoints(const std::vector<double>& values, double lo, double hi,
                                     std::optional<int> capacity, const QSizeF& size);
// The uniform Catmull-Rom curve through the points as cubic segments.
QPainterPath glowTraceCurve(const std::vector<QPointF>& points);
// "Load latest 0.74, Kernel latest 0.24".
QString glowTraceValueText(const std::vector<GlowSeriesData>& series);

class GlowTrace : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // The series: a list of { name, values, color } (GlowSeries objects or
    // plain JS objects), drawn in order. Default none.
    Q_PROPERTY(QVariantList series READ series WRITE setSeries NOTIFY seriesChanged FINAL)
    // The value range: its lower bound on the bottom edge. Defaults 0 and 1.
    Q_PROPERTY(double rangeFrom READ rangeFrom WRITE setRangeFrom NOTIFY rangeChanged FINAL)
    Q_PROPERTY(double rangeTo READ rangeTo WRITE setRangeTo NOTIFY rangeChanged FINAL)
    // Grid columns and rows (1 or less: the frame only). Defaults 12 and 6.
    Q_PROPERTY(int gridColumns READ gridColumns WRITE setGridColumns NOTIFY gridChanged FINAL)
    Q_PROPERTY(int gridRows READ gridRows WRITE setGridRows NOTIFY gridChanged FINAL)
    // A caret at each series' newest value. Default true.
    Q_PROPERTY(bool showCaret READ showCaret WRITE setShowCaret NOTIFY showCaretChanged FINAL)
    // Sample slots across the width; 0 or less (the default): as many as a
    // series has values.
    Q_PROPERTY(int capacity READ capacity WRITE setCapacity NOTIFY capacityChanged FINAL)
    Q_PROPERTY(QString valueText READ valueText NOTIFY seriesChanged FINAL)
    Q_PROPERTY(QColor gridColor READ gridColor NOTIFY seriesChanged FINAL)

public:
    explicit GlowTrace(QQuickItem* parent = nullptr);

    QVariantList series() const { return m_seriesList; }
    void setSeries(const QVariantList& list);
    double rangeFrom() const { return m_from; }
    void setRangeFrom(double v);
    double rangeTo() const { return m_to; }
    void setRangeTo(double v);
    int gridColumns() const { return m_columns; }
    void setGridColumns(int n);
    int gridRows() const { return m_rows; }
    void setGridRows(int n);
    bool showCaret() const { return m_caret; }
    void setShowCaret(bool on);
    int capacity() const { return m_capacity; }
    void setCapacity(int n);
    QString valueText() const;
    QColor gridColor() const;

    void paint(QPainter* painter) override;

signals:
    void seriesChanged();
    void rangeChanged();
    void gridChanged();
    void showCaretChanged();
    void capacityChanged();

protected:
    void componentComplete() override;

private:
    void updateAccessible();

    QVariantList m_seriesList;
    std::vector<GlowSeriesData> m_series;
    double m_from = 0;
    double m_to = 1;
    int m_columns = 12;
    int m_rows = 6;
    bool m_caret = true;
    int m_capacity = 0;
};

}  // namespace orvia
