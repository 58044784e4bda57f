/*
 * Checks the base helpers by exact results: byte encoding, Base64, number parsing, text templates,
 * UTF-8, the ordered map and the clock. The tests work on literal values, with the limits of the
 * types and malformed input beside ordinary cases. Bytes and Base64 that cannot be decoded are
 * expected to throw DataError, text that is no number gives nullopt, and a bad template is logged
 * and returned unchanged.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/arithmetic.h"
#include "base/base64.h"
#include "base/clock.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "support/log_capture.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Bytes, AreLittleEndianWithSevenBitStringLengths) {
    ByteWriter writer;
    writer.WriteInt32(-2);
    writer.WriteFloat(1.5f);
    writer.WriteString(std::string(200, 'x'));
    // 1.5f is 0x3FC00000, low byte first. The length 200 is 1 * 128 + 72: 72 with the top bit set
    // for "more follows" gives 0xC8, then comes 0x01.
    EXPECT_THAT(writer.View().first(10), ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F, 0xC8, 0x01));

    ByteReader reader(writer.View());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    EXPECT_EQ(reader.ReadString(), std::string(200, 'x'));
    EXPECT_THROW(reader.ReadByte(), DataError);
}

TEST(Bytes, RefuseCountsAndLengthsThatTheRestCannotHold) {
    EXPECT_THROW(ByteReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).ReadCount(), DataError);
    // Two items of four bytes need eight, and only four follow the count.
    EXPECT_THROW(ByteReader(Bytes{2, 0, 0, 0, 1, 1, 1, 1}).ReadCount(4), DataError);
    EXPECT_THROW(ByteReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).ReadString(), DataError);
    // Every byte has its top bit set, so the length has no end.
    EXPECT_THROW(ByteReader(Bytes(20, 0x80)).ReadString(), DataError);
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
    for (const auto& [plain, code] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), code);
        EXPECT_EQ(AsText(Base64::Decode(code)), plain);
    }
    for (const char* text : {"Zg", "Z", "Zg=!", "Zg==Zg==", "é=="})
        EXPECT_THROW(Base64::Decode(text), DataError) << text;
}

TEST(Numbers, ParseOnlyWhenTheWholeTextIsANumber) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
    EXPECT_EQ(ParseHex("80C0FFff"), 0x80C0FFFFu);
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"1,5", "nan", "inf"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Numbers, SaturateOrWrapInsteadOfOverflowing) {
    EXPECT_EQ(ToInt(-10.5f), -10);
    EXPECT_EQ(ToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(SaturatingMul(-70000, 70000), INT32_MIN);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
}

TEST(TextTemplate, FillsPlaceholdersWithoutReadingTheArgumentsAsTemplates) {
    EXPECT_EQ(FormatText("{1} {{of}} {0}", 2.5f, "{0}"), "{0} {of} 2.5");
}

TEST(TextTemplate, WithABadPlaceholderIsLoggedAndShownAsItStands) {
    for (const char* pattern : {"{1}", "{0", "a}", "{x}", "{}", "{-1}"}) {
        LogCapture log;
        EXPECT_EQ(FormatText(pattern, 7), pattern);
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST(Utf8, CountsCharactersAndRefusesMalformedOnes) {
    EXPECT_EQ(CountCodePoints("a石😀"), 3u);
    EXPECT_TRUE(IsValidUtf8("a石😀"));
    // In order: a lone continuation byte, an overlong slash, a cut-off character, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses.
    for (const char* text : {"\x80", "\xC0\xAF", "\xE7\x9F", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(text));
    }
}

TEST(Utf8, FoldsTheCaseOfEveryScript) {
    // Each character folds by itself: a capital sigma becomes σ even at the end of a word, and ß
    // stays one letter. The broken byte turns into U+FFFD and the parenthesis after it is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann", "ann"},           {"ÉMILE", "émile"}, {"ПРИВЕТ", "привет"}, {"ΣΊΣΥΦΟΣ", "σίσυφοσ"},
        {"Straße", "straße"},     {"ǅ", "ǆ"},         {"Ⓐ", "ⓐ"},           {"𐐀", "𐐨"},
        {"青石 1-2", "青石 1-2"}, {"ĀāĂ", "āāă"},     {"\xC3(", "\uFFFD("},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(FoldCase(text), folded) << text;
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesDeeply) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_FALSE(map.Add(1, 'x'));
    map.Remove(9);
    // Once removed, 9 counts as new and goes to the end.
    map[9] = 'd';

    auto copy = map;
    copy.At(1) = 'y';
    EXPECT_THAT(map, ElementsAre(Pair(1, 'b'), Pair(5, 'c'), Pair(9, 'd')));
}

TEST(Clock, CountsTicksFromTheYearOne) {
    EXPECT_EQ(Clock::ToTicks({.year = 1970}), 621'355'968'000'000'000);
    const Clock::DateTime leapDay{2028, 2, 29, 23, 59, 58, 999};
    EXPECT_EQ(Clock::ToDateTime(Clock::ToTicks(leapDay)), leapDay);
    // Ticks past the year 9999 stop at its last millisecond.
    EXPECT_EQ(Clock::ToDateTime(INT64_MAX), (Clock::DateTime{9999, 12, 31, 23, 59, 59, 999}));
}

}  // namespace
}  // namespace plinth
