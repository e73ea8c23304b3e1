// Turns a scroll offset, measured on every change, into direction reports.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace GlassScrollDirections {
Q_NAMESPACE
QML_NAMED_ELEMENT(GlassScrollDirection)
enum class GlassScrollDirection { Up, Down };
Q_ENUM_NS(GlassScrollDirection)
}  // namespace GlassScrollDirections
using GlassScrollDirections::GlassScrollDirection;

namespace glass {
// The step from `last` to the new offset `y` (the content's top edge below
// the view's top: 0 at rest, falling while scrolling down): down when it
// falls by more than `threshold`, up when it rises by more, else nothing.
// Both comparisons are strict.
std::optional<GlassScrollDirection> scrollStep(double last, double y, double threshold);
}  // namespace glass

// The reader's state: the previous offset (0 at first). `measure` decides
// on the step and keeps the new offset whether or not it reported.
class ScrollDirectionMeter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Points; default 2.
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged FINAL)
    Q_PROPERTY(double last READ last NOTIFY lastChanged FINAL)

public:
    using QObject::QObject;

    double threshold() const { return m_threshold; }
    void setThreshold(double threshold);
    double last() const { return m_last; }

    Q_INVOKABLE void measure(double offset);

signals:
    void thresholdChanged();
    void lastChanged();
    // One report per measured step past the threshold.
    void change(orvia::GlassScrollDirections::GlassScrollDirection direction);

private:
    double m_threshold = 2;
    double m_last = 0;
};

}  // namespace orvia
