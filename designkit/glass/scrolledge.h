// The scroll-edge effect and the tab bar's minimising, drawn the way Qt
// Quick can: a colour fade over a Flickable's edges while content passes
// under them, and a tab bar that turns compact while its scroll view moves.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <array>

class QQuickWindow;

namespace orvia {

namespace glass {
// How strongly the fade at an edge shows: the content hidden beyond that
// edge (`hidden`, in points) over the fade's length, clamped to 0…1; 0 at
// rest or in an overshoot, 1 once a whole fade's length has gone under.
// A length of 0 or less, or a value that is not a number, gives 0.
double edgeFadeStrength(double hidden, double length);
}  // namespace glass

class ScrollEdgeFade;

// Attached to a Flickable (ListView, GridView, ScrollView's flickable) as
// `ScrollEdgeEffect`: how its content fades under chrome at the chosen
// edges (`style`: Automatic, Hard or Soft; `edges`: Qt.TopEdge |
// Qt.BottomEdge …). Each chosen edge gets a band in `color` that fades
// towards the content and shows as content scrolls under that edge: not at
// all at rest, fully once `length` points have gone under. The bands take no
// input and leave the layout alone. On anything that is not a Flickable, or
// with no edges, nothing is drawn and `drawn` is false.
class ScrollEdgeEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScrollEdgeEffect is an attached property")
    QML_ATTACHED(orvia::ScrollEdgeEffect)
    // Default Automatic (drawn as Soft).
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged FINAL)
    // Default none.
    Q_PROPERTY(Qt::Edges edges READ edges WRITE setEdges NOTIFY edgesChanged FINAL)
    // The colour content fades into; default the window's colour.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged FINAL)
    // Points: 44 for Soft and Automatic, 14 for Hard (a short band, solid
    // for most of its depth).
    Q_PROPERTY(double length READ length NOTIFY styleChanged FINAL)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged FINAL)

public:
    enum Style { Automatic, Hard, Soft };
    Q_ENUM(Style)

    explicit ScrollEdgeEffect(QObject* target);
    ~ScrollEdgeEffect() override;
    static ScrollEdgeEffect* qmlAttachedProperties(QObject* target) { return new ScrollEdgeEffect(target); }

    Style style() const { return m_style; }
    void setStyle(Style style);
    Qt::Edges edges() const { return m_edges; }
    void setEdges(Qt::Edges edges);
    QColor color() const;
    void setColor(const QColor& color);
    void resetColor();
    double length() const { return m_style == Hard ? 14.0 : 44.0; }
    bool drawn() const;

    // How strongly the band at `edge` (Qt.TopEdge …) shows now, 0…1; 0 for
    // an edge that is not chosen.
    Q_INVOKABLE double strength(int edge) const;

signals:
    void styleChanged();
    void edgesChanged();
    void colorChanged();
    void drawnChanged();

private slots:
    void refresh();
    void followWindow();

private:
    void rebuild();

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickWindow> m_window;
    Style m_style = Automatic;
    Qt::Edges m_edges;
    QColor m_color;
    // Top, left, right, bottom bands; null where the edge is not chosen.
    std::array<QPointer<ScrollEdgeFade>, 4> m_bands;
};

// One band of the scroll-edge effect: `color` at the `edge`, fading to clear
// towards the content; `hard` keeps it solid for most of its depth.
class ScrollEdgeFade : public QQuickPaintedItem {
    Q_OBJECT

public:
    ScrollEdgeFade(Qt::Edge edge, QQuickItem* parent);
    Qt::Edge edge() const { return m_edge; }
    void setLook(const QColor& color, bool hard);
    void paint(QPainter* painter) override;

private:
    Qt::Edge m_edge;
    QColor m_color;
    bool m_hard = false;
};

// Attached to a tab bar as `TabBarMinimize`: the bar turns compact while its
// `scrollView` (a Flickable) scrolls in the chosen direction and full again
// when it scrolls back or reaches its top (`behavior`: OnScrollDown,
// OnScrollUp; Automatic and Never leave the bar as it is). `minimized` is
// the answer; GlassShrinkTabBar follows it. A step counts when the content
// moves by more than 2 points since the previous change.
class TabBarMinimize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TabBarMinimize is an attached property")
    QML_ATTACHED(orvia::TabBarMinimize)
    // Default Automatic.
    Q_PROPERTY(Behavior behavior READ behavior WRITE setBehavior NOTIFY behaviorChanged FINAL)
    // Default null.
    Q_PROPERTY(QQuickItem* scrollView READ scrollView WRITE setScrollView NOTIFY scrollViewChanged FINAL)
    // Default false.
    Q_PROPERTY(bool minimized READ minimized NOTIFY minimizedChanged FINAL)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged FINAL)

public:
    enum Behavior { Automatic, OnScrollDown, OnScrollUp, Never };
    Q_ENUM(Behavior)

    explicit TabBarMinimize(QObject* target) : QObject(target) {}
    static TabBarMinimize* qmlAttachedProperties(QObject* target) { return new TabBarMinimize(target); }

    Behavior behavior() const { return m_behavior; }
    void setBehavior(Behavior behavior);
    QQuickItem* scrollView() const { return m_scrollView; }
    void setScrollView(QQuickItem* view);
    bool minimized() const { return m_minimized; }
    bool drawn() const;

    // The user asked for the full bar (a tap on the compact pill).
    Q_INVOKABLE void expand() { setMinimized(false); }

signals:
    void behaviorChanged();
    void scrollViewChanged();
    void minimizedChanged();
    void drawnChanged();

private slots:
    void measure();

private:
    void setMinimized(bool minimized);

    Behavior m_behavior = Automatic;
    QPointer<QQuickItem> m_scrollView;
    double m_last = 0;
    bool m_minimized = false;
};

}  // namespace orvia
