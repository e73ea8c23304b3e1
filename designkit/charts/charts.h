// `Charts`: the charts' shared numbers, texts and colours for QML.
#pragma once

#include "themeenums.h"

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class Charts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Charts(QObject* parent = nullptr) : QObject(parent) {}

    // One chart element { id, label, value, color }: the id is the label;
    // the colour is absent (undefined) unless given.
    Q_INVOKABLE static QVariantMap item(const QString& label, double value, const QVariant& color = QVariant());

    Q_INVOKABLE static QString format(double value);
    // `values` a list of numbers; `maxValue` a number or undefined.
    Q_INVOKABLE static double scaleMaximum(const QVariant& values, const QVariant& maxValue);
    // The colour-choice rule; `own` and `chart` may be undefined, `phase` is
    // the environment's cycle phase (a number only while cycling).
    Q_INVOKABLE static QColor color(const QVariant& own, const QVariant& chart, const QVariant& phase, int seed,
                                    int index, int count, const QColor& fallback);
    // The colour of an accent choice in a scheme (bind `AppTheme.accentColor`
    // so the chart follows the setting).
    Q_INVOKABLE static QColor accentColor(orvia::AppAccentColors::AppAccentColor accent, bool dark);
    // The theme's chart palette for a scheme, each colour once (bind
    // `AppTheme.accent` beside it so the chart follows the theme).
    Q_INVOKABLE static QVariantList palette(bool dark);
    // A named platform colour ("blue", "teal", …; unknown names give blue).
    Q_INVOKABLE static QColor systemColor(const QString& name, bool dark);
    Q_INVOKABLE static double barFillWidth(double trackWidth, double value, double maximum);

    // The values of a list of elements ({ value } maps).
    Q_INVOKABLE static QVariantList valuesOf(const QVariant& elements);
    Q_INVOKABLE static double donutTotal(const QVariant& values);
    Q_INVOKABLE static int sharePercent(double value, double total);
    Q_INVOKABLE static int donutHitTest(const QVariant& values, double diameter, double lineWidth, double x, double y);
    Q_INVOKABLE static QString donutAccessibilityValue(const QVariant& slices, const QString& centerText);
    Q_INVOKABLE static QString sparklineSummary(const QVariant& values);

    // Stacked bars. A column is { id, label, values: { seriesId: value } };
    // a series is { id, label, color } (the label defaults to the id).
    Q_INVOKABLE static QVariantMap stackedColumn(const QString& id, const QString& label, const QVariantMap& values);
    Q_INVOKABLE static QVariantMap stackedSeries(const QString& id, const QString& label = QString(),
                                                 const QVariant& color = QVariant());
    Q_INVOKABLE static QString compact(double value);
    Q_INVOKABLE static double columnTotal(const QVariant& column);
    Q_INVOKABLE static double stackedScaleMaximum(const QVariant& columns, const QVariant& maxValue);
    Q_INVOKABLE static double segmentHeight(double value, double maximum, double areaHeight);
    Q_INVOKABLE static QVariantList axisValues(double maximum);
    Q_INVOKABLE static int labelStride(int columns);
    Q_INVOKABLE static double columnGap(int columns);
    // `format` a function of one number, or null for `compact`.
    Q_INVOKABLE static QString stackedSummary(const QVariant& columns, const QVariant& series, const QJSValue& format);

    // Heatmap. `cells` a list of rows of numbers or null/undefined (no data).
    // The value at (r, c), or undefined.
    Q_INVOKABLE static QVariant heatmapValue(const QVariant& cells, int row, int column);
    Q_INVOKABLE static double heatmapMaximum(const QVariant& cells);
    Q_INVOKABLE static double heatmapIntensity(double value, double maximum);
    Q_INVOKABLE static QString heatmapReadout(const QString& row, const QString& column, double value);
    // The theme's danger role colour, else the platform red (bind
    // `AppTheme.dangerHex` so the chart follows the setting).
    Q_INVOKABLE static QColor dangerColor(const QVariant& dangerHex, bool dark);
    // A role colour from its hex setting, else the named platform colour.
    Q_INVOKABLE static QColor roleColor(const QVariant& hex, const QString& fallback, bool dark);
    // The platform's control background.
    Q_INVOKABLE static QColor controlBackground(bool dark);

    // The gallery's stacked-bars sample: twelve days of three series keyed
    // "lumen", "brisk" and "terse".
    Q_INVOKABLE static QVariantList galleryStackedColumns();
};

}  // namespace orvia
