#include <gtest/gtest.h>
#include <ozve/platform.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "tests/support/guarded_memory.h"

namespace ozve::test {
namespace {

using namespace std::string_literals;
using Wide = std::vector<MWChar>;

constexpr MWChar kUnset = '?';

TEST(NarrowStrings, PassTheirArgumentsOnInOrder) {
    char text[32];
    EXPECT_EQ(MSSprintf(text, "%s_%d.%c", "snow", 12, 'd'), 9);
    EXPECT_STREQ(MSCsCat(MSCsNCpy(text, "SNOW", 2), "ata"), "SNow_12.data");
    EXPECT_EQ(MSCsStr(text, "12") - text, 5);
    EXPECT_EQ(MSCsRChr(text, 'a') - MSCsChr(text, 'a'), 2);
    EXPECT_LT(MSCsCmp(text, "snow"), 0);
    EXPECT_GT(MSCsICmp(text, "snow"), 0);
    EXPECT_LT(MSCsNCmp(text, "snow", 4), 0);
    EXPECT_EQ(MSCsNICmp(text, "snow", 4), 0);
    EXPECT_EQ(MStoi64("-9000000000"), -9'000'000'000);
    EXPECT_EQ(MSCsToUL("ff", nullptr, 16), 255u);
}

TEST(Case, ChangesOnlyAsciiLetters) {
    char text[] = "@AZ[`az{\xC0\xE0";
    ASSERT_EQ(MSCsMakeUpper(text), ZVE_OK);
    EXPECT_STREQ(text, "@AZ[`AZ{\xC0\xE0");
    ASSERT_EQ(MSCsMakeLower(text), ZVE_OK);
    EXPECT_STREQ(text, "@az[`az{\xC0\xE0");
    Wide wide = {'A', 'z', 0xC0, 0x141, 0x161, 0};
    ASSERT_EQ(MWCsMakeLower(wide.data()), ZVE_OK);
    EXPECT_EQ(wide, (Wide{'a', 'z', 0xC0, 0x141, 0x161, 0}));
    ASSERT_EQ(MWCsMakeUpper(wide.data()), ZVE_OK);
    EXPECT_EQ(wide, (Wide{'A', 'Z', 0xC0, 0x141, 0x161, 0}));
    EXPECT_EQ(MWCsMakeUpper(nullptr), ZVE_ERR_INVALID);
}

TEST(WideStrings, AreCopiedJoinedAndSearched) {
    const MWChar abc[] = {'a', 'b', 0x100, 0}, abd[] = {'a', 'b', 'd', 0}, empty[] = {0};
    Wide text(7, kUnset);
    EXPECT_EQ(MWCsCat(MWCsCpy(text.data(), abc), abd), text.data());
    EXPECT_EQ(text, (Wide{'a', 'b', 0x100, 'a', 'b', 'd', 0}));
    EXPECT_EQ(MWCsStr(text.data(), abd), &text[3]);
    EXPECT_EQ(MWCsStr(abc, text.data()), nullptr);
    EXPECT_EQ(MWCsStr(empty, empty), empty);
    EXPECT_EQ(MWCsCat(nullptr, abc), nullptr);
    EXPECT_EQ(MWCsCat(text.data(), nullptr), nullptr);
    EXPECT_EQ(MWCsLen(nullptr), 0u);
}

TEST(Conversions, KeepLowBytesWithinTheCapacity) {
    const std::tuple<int, int, Wide> cases[] = {{-1, 1, {kUnset, kUnset, kUnset, kUnset}},
                                                {0, 1, {kUnset, kUnset, kUnset, kUnset}},
                                                {1, 1, {0, kUnset, kUnset, kUnset}},
                                                {3, 3, {'a', 0xE9, 0, kUnset}},
                                                {9, 4, {'a', 0xE9, 'c', 0}}};
    for (const auto& [capacity, count, expected] : cases) {
        Wide wide(4, kUnset);
        EXPECT_EQ(MCharToWChar("a\xE9"
                               "c",
                               wide.data(), capacity),
                  count);
        EXPECT_EQ(wide, expected);
    }
    char narrow[2];
    EXPECT_EQ(MWCharToChar(Wide{0x141, 'b', 0}.data(), narrow, 2), 2);
    EXPECT_STREQ(narrow, "A");
}

TEST(Utf8, EncodesWithinTheCapacity) {
    const MWChar text[] = {0x41, 0xE9, 0x20AC, 0};
    std::string out(8, '?');
    EXPECT_EQ(MUnicodeToUTF8(text + 3, out.data(), 0), 0u);
    EXPECT_EQ(out[0], '?');
    EXPECT_EQ(MUnicodeToUTF8(text, nullptr, 0), 6u);
    EXPECT_EQ(MUnicodeToUTF8(text, out.data(), 6), 0u);
    EXPECT_EQ(MUnicodeToUTF8(text, out.data(), 7), 6u);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\0?"s);

    const MWChar withZero[] = {0x41, 0, 0x42};
    for (const auto& [capacity, expected] : {std::pair{0, ""s},
                                             {3, "A\0"s},
                                             {4, "A\xC0\x80\0"s},
                                             {8,
                                              "A\xC0\x80"
                                              "B\0"s}}) {
        out.assign(8, '?');
        EXPECT_EQ(MWideCharToMultiByte(0, withZero, 3, out.data(), capacity), std::max(int(expected.size()) - 1, 0));
        EXPECT_EQ(out, expected + std::string(8 - expected.size(), '?'));
    }
}

TEST(Utf8, BringsEveryUnitBack) {
    Wide units(0x10000);
    std::iota(units.begin(), units.end(), 1);  // the last one wraps to the terminator
    const int bytes = int(MUnicodeToUTF8(units.data(), nullptr, 0));
    ASSERT_EQ(bytes, 0x7F + 2 * 0x780 + 3 * 0xF800);
    std::vector<char> text(bytes + 1);
    ASSERT_EQ(MUnicodeToUTF8(units.data(), text.data(), bytes + 1), uint32_t(bytes));

    Wide terminated(0x10000, kUnset), counted(0x10000);
    EXPECT_EQ(MUTF8ToUnicode(text.data(), terminated.data(), 0x10000), 0xFFFFu);
    EXPECT_EQ(terminated, units);
    EXPECT_EQ(MMultiByteToWideChar(0, text.data(), bytes, counted.data(), 0x10000), 0xFFFF);
    EXPECT_EQ(counted, units);
}

// These bytes, with a page that traps right behind them.
GuardedMemory guarded(const std::string& bytes) {
    GuardedMemory memory(bytes.size());
    std::memcpy(memory.data(), bytes.data(), bytes.size());
    return memory;
}

TEST(Utf8, DecodesNoFurtherThanTheSourceOrTheCapacity) {
    const struct {
        std::string text;
        int capacity;
        uint32_t terminated;
        int counted;
    } cases[] = {
        {"", 0, 0, 0},
        {"a", 0, 0, 0},
        {"ab", 1, 0, 1},
        {"ab", 2, 0, 2},
        {"a\xC3\xA9", 3, 2, 2},
        {"a\xC3", 4, MUTF8_INVALID, 1},
        {"\xE2\x82", 4, MUTF8_INVALID, 0},
        {"\x80", 4, MUTF8_INVALID, 0},
        {"\xF0\x9F\x98\x80", 4, MUTF8_INVALID, 1},
    };
    for (const auto& [text, capacity, terminated, counted] : cases) {
        const GuardedMemory withEnd = guarded(text + '\0'), withoutEnd = guarded(text), out(2 * capacity);
        auto* units = reinterpret_cast<MWChar*>(out.data());
        EXPECT_EQ(MUTF8ToUnicode(reinterpret_cast<char*>(withEnd.data()), units, capacity), terminated) << text;
        EXPECT_EQ(
            MMultiByteToWideChar(0, reinterpret_cast<char*>(withoutEnd.data()), int(text.size()), units, capacity),
            counted)
            << text;
    }
}

}  // namespace
}  // namespace ozve::test
