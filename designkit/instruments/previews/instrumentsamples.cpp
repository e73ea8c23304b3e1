#include "instrumentsamples.h"

#include "instrumenttexts.h"
#include "instrumenttokens.h"

#include <QColor>
#include <QVariantMap>

namespace orvia {

QVariantList InstrumentSamples::volumeParts() {
    auto part = [](const char* name, double size, const QColor& color) {
        return QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)},
                           {QStringLiteral("size"), size},
                           {QStringLiteral("color"), color}};
    };
    return {part("Media", 412e9, InstrumentColors::magenta()), part("Code", 188e9, InstrumentColors::green()),
            part("Applications", 96e9, InstrumentColors::cyan()), part("Archives", 61e9, InstrumentColors::amber()),
            part("Other", 23e9, QColor::fromRgbF(0.6f, 0.6f, 0.6f))};
}

QVariantList InstrumentSamples::partsBarSample() {
    QVariantList parts;
    for (const QVariant& v : volumeParts()) {
        const QVariantMap p = v.toMap();
        parts << QVariantMap{{QStringLiteral("id"), p.value(QStringLiteral("name"))},
                             {QStringLiteral("fraction"), p.value(QStringLiteral("size")).toDouble() / 1e12},
                             {QStringLiteral("color"), p.value(QStringLiteral("color"))}};
    }
    parts << QVariantMap{{QStringLiteral("id"), QStringLiteral("outside")},
                         {QStringLiteral("fraction"), 0.04},
                         {QStringLiteral("color"), QColor::fromRgbF(0.42f, 0.42f, 0.42f)}};
    return parts;
}

QVariantList InstrumentSamples::categoryShareSample() {
    QVariantList shares;
    for (const QVariant& v : volumeParts()) {
        const QVariantMap p = v.toMap();
        const double size = p.value(QStringLiteral("size")).toDouble();
        shares << QVariantMap{{QStringLiteral("id"), p.value(QStringLiteral("name"))},
                              {QStringLiteral("label"), p.value(QStringLiteral("name"))},
                              {QStringLiteral("color"), p.value(QStringLiteral("color"))},
                              {QStringLiteral("value"), size},
                              {QStringLiteral("detail"), InstrumentTexts::files(size / 3e8)}};
    }
    return shares;
}

}  // namespace orvia
