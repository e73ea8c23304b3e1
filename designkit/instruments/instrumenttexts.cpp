#include "instrumenttexts.h"

#include "formatters.h"
#include "instrumentmath.h"

#include <algorithm>
#include <cmath>

namespace orvia {

QString InstrumentTexts::fullness(double fullness) { return instruments::fullnessText(fullness); }

QString InstrumentTexts::meterValue(double value) { return instruments::meterValueText(value); }

QString InstrumentTexts::grouped(double count) {
    return groupedCount(instruments::roundHalfAway(std::trunc(instruments::finiteOrZero(count))));
}

QString InstrumentTexts::files(double count) { return grouped(count) + QStringLiteral(" files"); }

}  // namespace orvia
