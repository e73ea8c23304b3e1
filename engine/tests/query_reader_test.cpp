// The strict JSON reader of the queries, the filters object, and the UTF-8
// repair of answers.
#include "queries/filters.h"
#include "json/json_reader.h"
#include "json/valid_utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kelvaro::engine;

namespace {

// Reads {"limit": ...} the way every query reads an unsigned field.
std::optional<uint64_t> readLimit(const std::string& text) {
    // A top-level value that is not an object is refused here, which is why the "[{...}]" case
    // expects nullopt.
    auto v = parseJson(text);
    if (!v || v->kind != JsonValue::Kind::Object) return std::nullopt;
    // readU64 throws InvalidQuery on any value it refuses; mapping that to nullopt lets the table
    // list every refusal the same way.
    try {
        const JsonValue* limit = v->find("limit");
        // An absent field gives 50, the value the {} case expects.
        return limit ? readU64(*limit) : 50;
    } catch (const InvalidQuery&) {
        return std::nullopt;
    }
}

std::optional<uint32_t> readSort(const std::string& text) {
    auto v = parseJson(text);
    if (!v) return std::nullopt;
    try {
        // readEnum gives a name's index in the list: savings 0, size 1, count 2.
        return readEnum(*v->find("sort"), {"savings", "size", "count"});
    } catch (const InvalidQuery&) {
        return std::nullopt;
    }
}

}  // namespace

// The table pins the rules: numbers or decimal strings that are whole after their exponent pass
// (0.5e1 gives 5, -0 gives 0); UINT64_MAX passes in plain, string and exponent form, while one
// more, or 1e20, fails; fractions, negatives, leading zeros, padding and other types fail.
// Duplicate keys at any depth, trailing text, trailing commas and single quotes reject the whole
// document.
TEST(StrictReader, UnsignedFieldsFollowTheRules) {
    struct Case {
        const char* text;
        std::optional<uint64_t> expected;
    } cases[] = {
        {R"({"limit":10})", 10},
        {R"({"limit":"10"})", 10},
        {R"({"limit":10.0})", 10},
        {R"({"limit":1e1})", 10},
        {R"({"limit":"1E+1"})", 10},
        {R"({"limit":-0})", 0},
        {R"({"limit":"-0"})", 0},
        {R"({"limit":0.5e1})", 5},
        {R"({"limit":18446744073709551615})", UINT64_MAX},
        {R"({"limit":"18446744073709551615"})", UINT64_MAX},
        {R"({"limit":1.8446744073709551615e19})", UINT64_MAX},
        {R"({"limit":18446744073709551616})", std::nullopt},
        {R"({"limit":1e20})", std::nullopt},
        {R"({"limit":10.5})", std::nullopt},
        {R"({"limit":1e-1})", std::nullopt},
        {R"({"limit":-1})", std::nullopt},
        {R"({"limit":"-1"})", std::nullopt},
        {R"({"limit":true})", std::nullopt},
        {R"({"limit":null})", std::nullopt},
        {R"({"limit":[1]})", std::nullopt},
        {R"({"limit":"ten"})", std::nullopt},
        {R"({"limit":" 10"})", std::nullopt},
        {R"({"limit":"010"})", std::nullopt},
        {R"({"limit":010})", std::nullopt},
        {R"({"limit":1,"limit":2})", std::nullopt},
        {R"({"zoom":[1,2],"limit":3})", 3},
        {R"({"zoom":{"a":1,"a":2}})", std::nullopt},  // duplicate keys anywhere
        {R"(  {"limit":4}  )", 4},
        {R"({"limit":4} x)", std::nullopt},
        {R"({"limit":4}{})", std::nullopt},
        {R"({"limit":4,})", std::nullopt},
        {R"({'limit':4})", std::nullopt},
        {R"([{"limit":4}])", std::nullopt},
        {"", std::nullopt},
        {R"({"a":"\ud800"})", std::nullopt},      // lone surrogate
        {"{\"a\":\"tab\there\"}", std::nullopt},  // raw control byte
        {R"({})", 50},
    };
    // Streaming the input text names the failing case in the message.
    for (const auto& c : cases) {
        EXPECT_EQ(readLimit(c.text), c.expected) << c.text;
    }
}

// Names must match exactly, with case and spacing. Numbers, bare or in strings, must fall below
// the list's size, so 3 is refused for three names.
TEST(StrictReader, EnumerationsByExactNameOrNumber) {
    struct Case {
        const char* text;
        std::optional<uint32_t> expected;
    } cases[] = {
        {R"({"sort":"savings"})", 0},
        {R"({"sort":"count"})", 2},
        {R"({"sort":1})", 1},
        {R"({"sort":"2"})", 2},
        {R"({"sort":2.0})", 2},
        {R"({"sort":"Size"})", std::nullopt},
        {R"({"sort":"size "})", std::nullopt},
        {R"({"sort":3})", std::nullopt},
        {R"({"sort":-1})", std::nullopt},
        {R"({"sort":true})", std::nullopt},
        {R"({"sort":null})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readSort(c.text), c.expected) << c.text;
    }
}

// 100000 open brackets must give no value rather than crash the parser; a balanced nesting 100
// deep must still parse.
TEST(StrictReader, DeepNestingIsRefusedNotACrash) {
    std::string deep(100000, '[');
    EXPECT_FALSE(parseJson(deep).has_value());
    std::string ok = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(parseJson(ok).has_value());
}

TEST(StrictReader, StringEscapesDecode) {
    auto v = parseJson(R"("a\"b\\c\/d\n\u00e9\ud83d\ude00")");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, "a\"b\\c/d\n\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(Filters, ReadingTrimsAndLowersTheTextOnly) {
    auto v = parseJson(R"({"text":"  Photo\t","under":"/Users/A/","name":null,"ext":".JPG","min_bytes":"5"})");
    ASSERT_TRUE(v);
    // Only text is trimmed and lowered; under and ext keep their case and trailing slash, a null
    // name reads as absent, and the string "5" reads as the number 5.
    const FilterSpec f = parseFilters(&*v);
    EXPECT_EQ(f.text, "photo");
    EXPECT_EQ(f.under, "/Users/A/");
    EXPECT_FALSE(f.name);
    EXPECT_EQ(f.ext, ".JPG");
    EXPECT_EQ(f.minBytes, 5u);
    // Each input parses as JSON, yet parseFilters throws: text may not be null although name may,
    // redundant_only given the number 1 is refused, under must be a string, and the top level must
    // be an object.
    for (const char* bad : {R"({"text":null})", R"({"redundant_only":1})", R"({"under":5})", R"([])"}) {
        auto b = parseJson(bad);
        ASSERT_TRUE(b) << bad;
        EXPECT_THROW(parseFilters(&*b), InvalidQuery) << bad;
    }
}

TEST(Filters, PathRules) {
    // An empty optional leaves that filter unset.
    auto spec = [](std::optional<std::string> under, std::optional<std::string> name, std::optional<std::string> ext) {
        FilterSpec f;
        f.under = std::move(under);
        f.name = std::move(name);
        f.ext = std::move(ext);
        return f;
    };
    // Rules shown by the cases: under matches the folder itself and paths below it only at a
    // slash, so "/Users/a/" misses "/Users/ab"; an empty under matches absolute paths only; name
    // is case-sensitive; ext is case-insensitive and needs its dot; an empty ext matches names
    // with no extension, dot-files and a trailing dot, but not "a.c".
    struct Case {
        FilterSpec filters;
        const char* path;
        bool expected;
    } cases[] = {
        {spec("/Users/a/", {}, {}), "/Users/a", true},
        {spec("/Users/a/", {}, {}), "/Users/a/b", true},
        {spec("/Users/a/", {}, {}), "/Users/ab", false},
        {spec("/", {}, {}), "/anything/at/all", true},
        {spec("", {}, {}), "/x", true},
        {spec("", {}, {}), "relative", false},
        {spec({}, "a.txt", {}), "/x/A.txt", false},
        {spec({}, "a.txt", {}), "/x/a.txt", true},
        {spec({}, {}, ".TXT"), "/x/Read.me.txt", true},
        {spec({}, {}, ".jpg"), "/x/a.Jpg", true},
        {spec({}, {}, "jpg"), "/x/a.jpg", false},
        {spec({}, {}, ""), "/x/.bashrc", true},
        {spec({}, {}, ""), "/x/Makefile", true},
        {spec({}, {}, ""), "/x/notes.", true},
        {spec({}, {}, ""), "/x/a.c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(pathMatchesFilters(c.filters, c.path), c.expected) << c.path;

    FilterSpec text;
    text.text = "photo";
    // The text filter is a case-insensitive substring match on the whole path: "photo" is found in
    // PHOTOS but not in PHOT.
    EXPECT_TRUE(pathMatchesText(text, "/Users/a/PHOTOS/x.jpg"));
    EXPECT_FALSE(pathMatchesText(text, "/Users/a/PHOT/x.jpg"));
}

TEST(ValidUtf8, EachMaximalIllFormedSubpartBecomesOneReplacement) {
    // U+FFFD, the replacement character, encoded in UTF-8.
    const std::string R = "\xEF\xBF\xBD";
    // A valid but cut-off prefix becomes one replacement ("\xE1\x80" gives one R), while each byte
    // that cannot continue the sequence becomes its own ("\xE0\x80\xAF" gives three, since 80 may
    // not follow E0).
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain/ascii", "plain/ascii"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a" + R + "b"},
        {"\xC0\xAF", R + R},          // C0 is never a lead byte
        {"\xE0\x80\xAF", R + R + R},  // E0 needs A0..BF next
        {"\xE1\x80", R},              // truncated three-byte sequence
        {"\xE1\x80"
         "x",
         R + "x"},
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF0\x9F\x98", R},                  // truncated four-byte sequence
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
        {"\xF5", R},
        {"\x80\x80", R + R},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        std::string scratch;
        // The result is copied into a std::string while scratch, the buffer toValidUtf8 may write
        // the repair into, is still alive.
        EXPECT_EQ(std::string(toValidUtf8(c.in, scratch)), c.out);
        // isValidUtf8 must agree with the repair: true exactly when repairing changes nothing.
        EXPECT_EQ(isValidUtf8(c.in), c.in == c.out);
    }
}
