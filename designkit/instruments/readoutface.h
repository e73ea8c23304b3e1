// The face of `InstrumentReadout`: a label and a value in heavy monospaced
// capitals as a dot-matrix LED strip, every character over a faint "8"
// ghost, on a near-black plate with a tinted rim; the lit dots carry a
// three-halo neon glow. The plate's outer shadow is drawn by the QML
// wrapper, outside this item's bounds.
#pragma once

#include "instrumentitem.h"

#include <QColor>
#include <QFont>

namespace orvia {

class ReadoutFace : public orvia::InstrumentItem {
    Q_OBJECT
    QML_ELEMENT
    // Left-hand text. Default empty.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY textChanged FINAL)
    // Right-hand text. Default empty.
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY textChanged FINAL)
    // LED colour of text, ghosts, rim and glow. Default the instrument green.
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged FINAL)
    // Font size in points; spacing, padding and dot pitch follow it.
    // Default 22.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double dotPitch READ dotPitch NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double spacing READ spacing NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding NOTIFY sizeChanged FINAL)
    Q_PROPERTY(double verticalPadding READ verticalPadding NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QString labelGhost READ labelGhost NOTIFY textChanged FINAL)
    Q_PROPERTY(QString valueGhost READ valueGhost NOTIFY textChanged FINAL)
    Q_PROPERTY(double ghostOpacity READ ghostOpacity NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(double rimOpacity READ rimOpacity NOTIFY appearanceChanged FINAL)

public:
    explicit ReadoutFace(QQuickItem* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& t);
    QString value() const { return m_value; }
    void setValue(const QString& t);
    QColor tint() const { return m_tint; }
    void setTint(const QColor& c);
    double size() const { return m_size; }
    void setSize(double s);

    double dotPitch() const;
    double spacing() const { return 0.6 * safeSize(); }
    double horizontalPadding() const { return 0.45 * safeSize(); }
    double verticalPadding() const { return 0.28 * safeSize(); }
    QString labelGhost() const;
    QString valueGhost() const;
    double ghostOpacity() const { return increasedContrast() ? 0.0 : 0.12; }
    double rimOpacity() const { return increasedContrast() ? 0.8 : 0.25; }

    QFont face() const;
    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void tintChanged();
    void sizeChanged();

private:
    double safeSize() const;
    void updateImplicitSize();
    void paintSegment(QPainter& painter, const QString& text, const QPointF& origin);

    QString m_label;
    QString m_value;
    QColor m_tint;
    double m_size = 22;
};

}  // namespace orvia
