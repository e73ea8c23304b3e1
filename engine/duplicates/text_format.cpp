#include "duplicates/text_format.h"

#include <charconv>
#include <cstring>

namespace kelvaro::engine {

namespace {

constexpr std::string_view kEpochText = "1970-01-01T00:00:00Z";
constexpr int64_t kDaysPer400Years = 146097;

bool isLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Writes `value` with at least `width` digits; returns the end or null when
// the buffer ends first.
char* putPadded(char* at, char* end, uint64_t value, int width) {
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < width) digits[n++] = '0';
    if (end - at < n) return nullptr;
    while (n > 0) *at++ = digits[--n];
    return at;
}

}  // namespace

std::string_view formatIsoUtc(int64_t seconds, char (&buffer)[kIsoUtcBuffer]) {
    if (seconds < 0) seconds = 0;
    int64_t days = seconds / 86400;
    const int64_t secondOfDay = seconds % 86400;

    // Whole 400-year cycles first: year by year from 1970 would take hundreds of
    // billions of steps for the largest inputs. 2000 starts a cycle, so walk up
    // to it year by year, then skip cycles, then finish year by year.
    int64_t year = 1970;
    while (year < 2000) {
        const int64_t length = isLeap(year) ? 366 : 365;
        if (days < length) break;
        days -= length;
        ++year;
    }
    if (year == 2000) {
        year += 400 * (days / kDaysPer400Years);
        days %= kDaysPer400Years;
    }
    for (;;) {
        const int64_t length = isLeap(year) ? 366 : 365;
        if (days < length) break;
        days -= length;
        ++year;
    }

    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    for (; month < 11; ++month) {
        const int length = kMonthDays[month] + (month == 1 && isLeap(year) ? 1 : 0);
        if (days < length) break;
        days -= length;
    }

    char* at = buffer;
    char* const end = buffer + kIsoUtcBuffer;
    const struct {
        uint64_t value;
        int width;
        char after;
    } parts[] = {
        {static_cast<uint64_t>(year), 4, '-'},
        {static_cast<uint64_t>(month + 1), 2, '-'},
        {static_cast<uint64_t>(days + 1), 2, 'T'},
        {static_cast<uint64_t>(secondOfDay / 3600), 2, ':'},
        {static_cast<uint64_t>(secondOfDay % 3600 / 60), 2, ':'},
        {static_cast<uint64_t>(secondOfDay % 60), 2, 'Z'},
    };
    for (const auto& part : parts) {
        at = putPadded(at, end, part.value, part.width);
        if (at == nullptr || at == end) {
            std::memcpy(buffer, kEpochText.data(), kEpochText.size());
            return {buffer, kEpochText.size()};
        }
        *at++ = part.after;
    }
    return {buffer, static_cast<size_t>(at - buffer)};
}

std::string_view formatHumanSize(uint64_t bytes, char (&buffer)[kHumanSizeBuffer]) {
    if (bytes < 1024) {
        auto [end, ec] = std::to_chars(buffer, buffer + kHumanSizeBuffer, bytes);
        (void)ec;
        std::memcpy(end, " B", 2);
        return {buffer, static_cast<size_t>(end + 2 - buffer)};
    }
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024.0;
    size_t unit = 0;
    while (unit < 3 && value >= 1024.0) {
        value /= 1024.0;
        ++unit;
    }

    // The shortest fixed-point text that reads back as `value`, then rounded to
    // two decimals half up on those digits (binary rounding of "%.2f" would
    // turn 1.125 into 1.12).
    char shortest[48];
    auto [shortestEnd, ec] = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed);
    (void)ec;
    const std::string_view text(shortest, static_cast<size_t>(shortestEnd - shortest));
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    // Digits of the result without the point: whole part then two decimals.
    char digits[40];
    size_t n = 0;
    for (char c : whole) digits[n++] = c;
    for (size_t i = 0; i < 2; ++i) digits[n++] = i < fraction.size() ? fraction[i] : '0';
    if (fraction.size() > 2 && fraction[2] >= '5') {
        size_t i = n;
        while (i > 0) {
            --i;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                std::memmove(digits + 1, digits, n);
                digits[0] = '1';
                ++n;
            }
        }
    }

    char* at = buffer;
    std::memcpy(at, digits, n - 2);
    at += n - 2;
    *at++ = '.';
    *at++ = digits[n - 2];
    *at++ = digits[n - 1];
    *at++ = ' ';
    std::memcpy(at, kUnits[unit], 2);
    at += 2;
    return {buffer, static_cast<size_t>(at - buffer)};
}

}  // namespace kelvaro::engine
