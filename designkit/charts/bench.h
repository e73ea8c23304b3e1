// The tuning bench's logic: printf-style value texts that accept only one
// floating conversion, the curve formula, and the copy button's state.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace bench {
// Whether `format` holds exactly one floating conversion (flags, width and
// precision allowed, no length modifier) besides literal text and "%%".
bool isSafeFormat(const QString& format);
// `value` printed with `format`, or with "%g" when the format is not safe.
QString formatValue(const QString& format, double value);
// "0.50 + 1.25·b"
QString curveFormula(double base, double gain);
}  // namespace bench

// `Bench` for QML: the texts above.
class Bench : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Bench(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QString format(const QString& format, double value) { return bench::formatValue(format, value); }
    Q_INVOKABLE static QString curveFormula(double base, double gain) { return bench::curveFormula(base, gain); }
};

// The copy button's state: `copy(text)` puts the text on the clipboard
// (replacing what was there), sets `copied`, and clears it 1.5 s later on
// the kit clock. Every copy schedules its own reset; none is cancelled, so a
// second copy within 1.5 s ends 1.5 s after the first.
class CopyBenchState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Default false.
    Q_PROPERTY(bool copied READ isCopied NOTIFY copiedChanged FINAL)

public:
    explicit CopyBenchState(QObject* parent = nullptr) : QObject(parent) {}
    bool isCopied() const { return m_copied; }
    Q_INVOKABLE void copy(const QString& text);

signals:
    void copiedChanged();

private:
    void setCopied(bool copied);
    bool m_copied = false;
};

}  // namespace orvia
