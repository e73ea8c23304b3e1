// Time stamps and human sizes of the reports and exports, and the JSON writer
// they are written with.
#include "duplicates/text_format.h"
#include "json/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace kelvaro::engine;

namespace {

// Formats into a stack buffer of the size the header declares and copies the returned C string
// before the buffer goes out of scope.
std::string iso(int64_t seconds) {
    char buffer[kIsoUtcBuffer];
    return std::string(formatIsoUtc(seconds, buffer));
}

// Does the same for sizes, with a buffer of kHumanSizeBuffer bytes.
std::string human(uint64_t bytes) {
    char buffer[kHumanSizeBuffer];
    return std::string(formatHumanSize(bytes, buffer));
}

}  // namespace

// Negative seconds and the int64_t maximum print as the epoch, while years past 9999 print with
// more digits.
TEST(FormatIsoUtc, Table) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1970-01-01T00:00:00Z"},
        {std::numeric_limits<int64_t>::min(), "1970-01-01T00:00:00Z"},
        {59, "1970-01-01T00:00:59Z"},
        {86399, "1970-01-01T23:59:59Z"},
        {31536000, "1971-01-01T00:00:00Z"},
        {68169600, "1972-02-29T00:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {951868800, "2000-03-01T00:00:00Z"},
        {1700000000, "2023-11-14T22:13:20Z"},
        {4102444799, "2099-12-31T23:59:59Z"},
        {4107542400, "2100-03-01T00:00:00Z"},  // 2100 is not a leap year
        {253402300799, "9999-12-31T23:59:59Z"},
        {253402300800, "10000-01-01T00:00:00Z"},
        {std::numeric_limits<int64_t>::max(), "1970-01-01T00:00:00Z"},
    };
    // Streaming the seconds value names the failing case in the message.
    for (const auto& c : cases) EXPECT_EQ(iso(c.seconds), c.text) << c.seconds;
}

// The buffer holds 24 characters of date text; any time that needs more is written as the epoch
// instead.
TEST(FormatIsoUtc, EightDigitYearsFitAndNineDoNot) {
    // 99999999-12-31T23:59:59Z is 24 bytes; one second later needs 25.
    // Days from 1970 to 100000000-01-01: years * 365 + leap days.
    auto daysBefore = [](int64_t year) {
        // This is the Gregorian count of leap years in 1..y; for example, leapsUpTo(1969) = 492 -
        // 19 + 4 = 477.
        auto leapsUpTo = [](int64_t y) { return y / 4 - y / 100 + y / 400; };
        // Counts the days from 1970-01-01 to January 1 of the given year; for 1971 this is 365 +
        // 477 - 477 = 365, which matches the 31536000 seconds in the table.
        return (year - 1970) * 365 + leapsUpTo(year - 1) - leapsUpTo(1969);
    };
    const int64_t start = daysBefore(100000000) * 86400;
    EXPECT_EQ(iso(start - 1), "99999999-12-31T23:59:59Z");
    // One second later the text would need 25 bytes, so the formatter falls back to the epoch, the
    // same as for values out of range.
    EXPECT_EQ(iso(start), "1970-01-01T00:00:00Z");
    // 3661 seconds is 1 hour, 1 minute and 1 second past midnight.
    EXPECT_EQ(iso(daysBefore(12345678) * 86400 + 3661), "12345678-01-01T01:01:01Z");
}

// Below 1024 a size prints as whole bytes; from 1024 up it prints with two decimals in KB, MB, GB
// or TB, and TB is the largest unit, so 2^50 prints as 1024.00 TB.
TEST(FormatHumanSize, Table) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1, "1 B"},
        {1023, "1023 B"},
        {1024, "1.00 KB"},
        {1152, "1.13 KB"},  // exactly 1.125: half up
        {1536, "1.50 KB"},
        {5000, "4.88 KB"},
        {10239, "10.00 KB"},
        {1048575, "1024.00 KB"},  // unit chosen before rounding
        {1048576, "1.00 MB"},
        {123456789, "117.74 MB"},
        {1073741824, "1.00 GB"},
        {1099511627776ULL, "1.00 TB"},
        {1ULL << 50, "1024.00 TB"},
        {std::numeric_limits<uint64_t>::max(), "16777216.00 TB"},
    };
    // Streaming the byte count names the failing case in the message.
    for (const auto& c : cases) EXPECT_EQ(human(c.bytes), c.text) << c.bytes;
}

// 1048571 bytes is 1023.9951171875 KB, which rounds to 1024.00 and stays in KB.
TEST(FormatHumanSize, CarryRunsThroughEveryNine) {
    // 1023.9951171875 KB and 9.9951171875 KB round up across the point.
    EXPECT_EQ(human(1048571), "1024.00 KB");
    // 10235 / 1024 = 9.9951171875, so the carry turns both nines into 10.00.
    EXPECT_EQ(human(10235), "10.00 KB");
    // One byte less rounds down.
    EXPECT_EQ(human(10234), "9.99 KB");  // 9.994140625
}

TEST(JsonEscapes, EveryControlByteAndSpecials) {
    std::string raw;
    for (int c = 0; c < 0x20; ++c) raw += static_cast<char>(c);
    raw += "\"\\/\x7f\xff\xc3\xa9";
    std::string out;
    json::appendQuoted(out, raw);
    EXPECT_EQ(out,
              "\"\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r"
              "\\u000e\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018"
              "\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f\\\"\\\\/\x7f\xff\xc3\xa9\"");
}

// The same calls go through both styles: pretty uses a two-space indent, ": " after keys, inline
// [] and {} for empty containers and a final newline, while compact has no whitespace at all.
TEST(JsonWriter, PrettyAndCompactLayouts) {
    auto build = [](json::Writer& w) {
        w.beginObject();
        w.key("a");
        w.string("x");
        w.key("n");
        // The largest uint64_t and the smallest int64_t test both integer paths at their limits.
        w.number(18446744073709551615ULL);
        w.key("s");
        w.signedNumber(std::numeric_limits<int64_t>::min());
        w.key("o");
        w.beginObject();
        w.key("t");
        w.boolean(true);
        w.key("f");
        w.boolean(false);
        w.endObject();
        w.key("e");
        w.beginArray();
        w.endArray();
        w.key("eo");
        w.beginObject();
        w.endObject();
        w.key("l");
        w.beginArray();
        w.number(1);
        w.null();
        w.beginArray();
        // The raw value is written verbatim, without quotes.
        w.rawValue("0.5");
        w.endArray();
        w.endArray();
        w.endObject();
        // In pretty style the final newline appears only after this call, as the expected text
        // shows; compact output ends at the closing brace.
        w.finishDocument();
    };
    std::string pretty;
    json::Writer p(pretty, json::Writer::Style::Pretty);
    build(p);
    EXPECT_EQ(pretty,
              "{\n"
              "  \"a\": \"x\",\n"
              "  \"n\": 18446744073709551615,\n"
              "  \"s\": -9223372036854775808,\n"
              "  \"o\": {\n"
              "    \"t\": true,\n"
              "    \"f\": false\n"
              "  },\n"
              "  \"e\": [],\n"
              "  \"eo\": {},\n"
              "  \"l\": [\n"
              "    1,\n"
              "    null,\n"
              "    [\n"
              "      0.5\n"
              "    ]\n"
              "  ]\n"
              "}\n");
    std::string compact;
    // A writer built without a style is compact.
    json::Writer c(compact);
    build(c);
    EXPECT_EQ(compact,
              "{\"a\":\"x\",\"n\":18446744073709551615,\"s\":-9223372036854775808,"
              "\"o\":{\"t\":true,\"f\":false},\"e\":[],\"eo\":{},\"l\":[1,null,[0.5]]}");
}

// Bytes go a0, a9, b2, bb and so on; 32 bytes give 64 hex digits, plus 2 quotes, for 66
// characters.
TEST(JsonWriter, DigestIsLowercaseHex) {
    std::array<uint8_t, 32> d{};
    for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(i * 9 + 0xA0);
    std::string out;
    json::appendDigest(out, d);
    ASSERT_EQ(out.size(), 66u);
    EXPECT_EQ(out.substr(0, 9), "\"a0a9b2bb");
    // No hex digit may be uppercase.
    EXPECT_EQ(out.find_first_of("ABCDEF"), std::string::npos);
}
