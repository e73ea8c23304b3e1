// Bench texts and the copy button's clipboard write.
#include "bench.h"

#include "kitclock.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

namespace orvia {

namespace bench {

// Each "%%" is literal text; any other "%" must be followed by flags, width, an optional precision
// and one of fFeEgGaA. "%.1f ms" passes; "%d", "%f %f" and a trailing "%" fail.
bool isSafeFormat(const QString& format) {
    int conversions = 0;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (format.at(i) != u'%') continue;
        ++i;
        if (i < n && format.at(i) == u'%') continue;
        while (i < n && QStringView(u"-+ #0").contains(format.at(i))) ++i;
        while (i < n && format.at(i).isDigit()) ++i;
        if (i < n && format.at(i) == u'.') {
            ++i;
            while (i < n && format.at(i).isDigit()) ++i;
        }
        if (i >= n || !QStringView(u"fFeEgGaA").contains(format.at(i))) return false;
        ++conversions;
    }
    return conversions == 1;
}

QString formatValue(const QString& format, double value) {
    // Any other format falls back to "%g", so the value is still printed.
    const QByteArray f = isSafeFormat(format) ? format.toUtf8() : QByteArrayLiteral("%g");
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, f.constData(), value);
    return QString::fromUtf8(buffer);
}

QString curveFormula(double base, double gain) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.2f + %.2f\u00b7b", base, gain);
    return QString::fromUtf8(buffer);
}

}  // namespace bench

void CopyBenchState::copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        // Cleared first, so the clipboard holds only the new text.
        clipboard->clear();
        clipboard->setText(text);
    }
    setCopied(true);
    // The reset runs on the kit clock, not a wall timer.
    KitClock::instance().singleShot(1.5, this, [this] { setCopied(false); });
}

void CopyBenchState::setCopied(bool copied) {
    // Notifies only on a real change.
    if (copied == m_copied) return;
    m_copied = copied;
    emit copiedChanged();
}

}  // namespace orvia
