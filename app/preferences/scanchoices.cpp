/*
 * Builds each picker's rows once, as function-local statics, and hands out references to them.
 */
#include "scanchoices.h"

namespace kelvaro::app {

const ChoiceList& ScanChoices::minimumSizes() {
    // Sizes count in powers of 1024: 1 MB is 1024 × 1024 = 1048576 bytes and 100 MB is 100 ×
    // 1048576.
    static const ChoiceList list{{QStringLiteral("No minimum"), 0},
                                 {QStringLiteral("1 KB"), 1024},
                                 {QStringLiteral("1 MB"), 1048576},
                                 {QStringLiteral("10 MB"), 10485760},
                                 {QStringLiteral("100 MB"), 104857600}};
    return list;
}

const ChoiceList& ScanChoices::maximumSizes() {
    // 10 GB is 10737418240 bytes, past the 32-bit range, which the qint64 value of a row holds.
    static const ChoiceList list{{QStringLiteral("No maximum"), 0},
                                 {QStringLiteral("100 MB"), 104857600},
                                 {QStringLiteral("1 GB"), 1073741824},
                                 {QStringLiteral("10 GB"), 10737418240}};
    return list;
}

const ChoiceList& ScanChoices::threads() {
    // The first row of every list stores 0, which stands for no limit or, here, one thread per
    // processor.
    static const ChoiceList list{{QStringLiteral("Auto (CPU count)"), 0},
                                 {QStringLiteral("4 threads"), 4},
                                 {QStringLiteral("8 threads"), 8},
                                 {QStringLiteral("16 threads (NVMe)"), 16},
                                 {QStringLiteral("32 threads (fast NVMe)"), 32}};
    return list;
}

}  // namespace kelvaro::app
