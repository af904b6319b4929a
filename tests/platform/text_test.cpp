/*
 * Checks the string calls and the conversions between 16-bit units, single bytes and UTF-8. Many
 * outputs are filled with question marks first, so that a write past the expected end shows. UTF-8
 * has two ways in and out: the terminated calls need room for a terminator and refuse a text that
 * does not fit or is malformed, while the counted ones take a length and report how far they got.
 * Memory that ends at a trapping page catches reads and writes that go too far.
 */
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
    // MSCsNCpy replaces two characters and adds no terminator, so the rest of the text survives
    // for MSCsCat to extend.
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
    // The text holds the characters just outside A to Z and a to z, where a range one too wide
    // would show, and two bytes above 0x7F that must stay.
    char text[] = "@AZ[`az{\xC0\xE0";
    ASSERT_EQ(MSCsMakeUpper(text), ZVE_OK);
    EXPECT_STREQ(text, "@AZ[`AZ{\xC0\xE0");
    ASSERT_EQ(MSCsMakeLower(text), ZVE_OK);
    EXPECT_STREQ(text, "@az[`az{\xC0\xE0");
    // The low bytes of 0x141 and 0x161 are A and a, so a conversion that looked at those alone
    // would change them.
    Wide wide = {'A', 'z', 0xC0, 0x141, 0x161, 0};
    ASSERT_EQ(MWCsMakeLower(wide.data()), ZVE_OK);
    EXPECT_EQ(wide, (Wide{'a', 'z', 0xC0, 0x141, 0x161, 0}));
    ASSERT_EQ(MWCsMakeUpper(wide.data()), ZVE_OK);
    EXPECT_EQ(wide, (Wide{'A', 'Z', 0xC0, 0x141, 0x161, 0}));
    EXPECT_EQ(MWCsMakeUpper(nullptr), ZVE_ERR_INVALID);
}

TEST(WideStrings, AreCopiedJoinedAndSearched) {
    // 0x100 has a low byte of 0, which must not be taken for the end of the text.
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
    // The count includes the terminator, and is 1 even where there is no room for it: a capacity
    // of 3 keeps two characters and the terminator, and one of 0 or less writes nothing.
    const std::tuple<int, int, Wide> cases[] = {{-1, 1, {kUnset, kUnset, kUnset, kUnset}},
                                                {0, 1, {kUnset, kUnset, kUnset, kUnset}},
                                                {1, 1, {0, kUnset, kUnset, kUnset}},
                                                {3, 3, {'a', 0xE9, 0, kUnset}},
                                                {9, 4, {'a', 0xE9, 'c', 0}}};
    for (const auto& [capacity, count, expected] : cases) {
        Wide wide(4, kUnset);
        // The literal is split because the hex escape would otherwise take the c as a third digit.
        EXPECT_EQ(MCharToWChar("a\xE9"
                               "c",
                               wide.data(), capacity),
                  count);
        EXPECT_EQ(wide, expected);
    }
    char narrow[2];
    // 0x141 keeps its low byte 0x41, which is A, and b gives way to the terminator.
    EXPECT_EQ(MWCharToChar(Wide{0x141, 'b', 0}.data(), narrow, 2), 2);
    EXPECT_STREQ(narrow, "A");
}

TEST(Utf8, EncodesWithinTheCapacity) {
    const MWChar text[] = {0x41, 0xE9, 0x20AC, 0};
    std::string out(8, '?');
    EXPECT_EQ(MUnicodeToUTF8(text + 3, out.data(), 0), 0u);
    EXPECT_EQ(out[0], '?');
    // Without an output the call only measures: 1 + 2 + 3 bytes, the terminator not counted.
    EXPECT_EQ(MUnicodeToUTF8(text, nullptr, 0), 6u);
    // Six bytes leave no room for the terminator, so the text is refused rather than cut.
    EXPECT_EQ(MUnicodeToUTF8(text, out.data(), 6), 0u);
    EXPECT_EQ(MUnicodeToUTF8(text, out.data(), 7), 6u);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\0?"s);

    const MWChar withZero[] = {0x41, 0, 0x42};
    // A counted text is cut between characters and then terminated. At capacity 3, A leaves two
    // bytes, too few for C0 80 and a terminator; at 0 not even the terminator is written.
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
    // 1 to 0x7F take one byte each, 0x80 to 0x7FF two and 0x800 to 0xFFFF three, surrogates
    // included.
    ASSERT_EQ(bytes, 0x7F + 2 * 0x780 + 3 * 0xF800);
    std::vector<char> text(bytes + 1);
    ASSERT_EQ(MUnicodeToUTF8(units.data(), text.data(), bytes + 1), uint32_t(bytes));

    // The last unit of counted starts out as 0, since the counted decoder adds no terminator.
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
    // For ab and a capacity of 2, the terminated call returns 0 for want of a place for the
    // terminator, while the counted one fills both units.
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
        {"\xF0\x9F\x98\x80", 4, MUTF8_INVALID, 0},
    };
    for (const auto& [text, capacity, terminated, counted] : cases) {
        // The output has two bytes per unit and ends at a trapping page, so one unit beyond the
        // capacity is caught.
        const GuardedMemory withEnd = guarded(text + '\0'), withoutEnd = guarded(text), out(2 * capacity);
        auto* units = reinterpret_cast<MWChar*>(out.data());
        EXPECT_EQ(MUTF8ToUnicode(reinterpret_cast<char*>(withEnd.data()), units, capacity), terminated) << text;
        EXPECT_EQ(
            MMultiByteToWideChar(0, reinterpret_cast<char*>(withoutEnd.data()), int(text.size()), units, capacity),
            counted)
            << text;
    }
}

// Malformed bytes are refused, and the counted decoder stops before them: what it wrote, encoded again, is exactly the
// bytes that it read. getWideChar steps over the first byte of what it cannot decode.
TEST(Utf8, RefusesMalformedBytesAndSaysWhereItStopped) {
    // The first text holds the lowest and highest values of the two-byte and three-byte forms.
    // Among the refused ones are encodings longer than needed, such as C0 81 for 1, a lead byte
    // without its continuation, and a four-byte form.
    const struct {
        std::string text;
        Wide units;       // what the counted decoder writes
        bool terminated;  // whether MUTF8ToUnicode takes the whole text
        MWChar first;     // what getWideChar makes of the first character
        int firstLength;
    } cases[] = {
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", {0x80, 0x7FF, 0x800, 0xFFFF}, true, 0x80, 2},
        {"\xED\xA0\x80\xED\xBF\xBF", {0xD800, 0xDFFF}, true, 0xD800, 3},
        {"\xC3\x41", {}, false, 0xFFFD, 1},
        {"a\xFF"
         "b",
         {'a'},
         false,
         'a',
         1},
        {"\xC0\x81", {}, false, 0xFFFD, 1},
        {"\xC1\xBF", {}, false, 0xFFFD, 1},
        {"\xE0\x9F\xBF", {}, false, 0xFFFD, 1},
        {"\xE0\x80\x80", {}, false, 0xFFFD, 1},
        {"\xE2\x28\xA1", {}, false, 0xFFFD, 1},
        {"\xE2\x82\x28", {}, false, 0xFFFD, 1},
        {"\xE2\x82\xAC\xBF", {0x20AC}, false, 0x20AC, 3},
        {"\xF4\x8F\xBF\xBF", {}, false, 0xFFFD, 1},
        {"\xC3\xA9\xC3", {0xE9}, false, 0xE9, 2},
    };
    for (const auto& [text, units, terminated, first, firstLength] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const GuardedMemory withEnd = guarded(text + '\0'), withoutEnd = guarded(text);
        const auto* bytes = reinterpret_cast<const char*>(withEnd.data());
        Wide out(8, kUnset);
        EXPECT_EQ(MUTF8ToUnicode(bytes, out.data(), 8), terminated ? units.size() : MUTF8_INVALID);
        EXPECT_EQ(MUTF8ToUnicode(bytes, nullptr, 8), terminated ? units.size() : MUTF8_INVALID);
        // The units before the malformed bytes are written even though the call refuses the text,
        // but no terminator follows them.
        if (!terminated) {
            EXPECT_EQ(Wide(out.begin(), out.begin() + units.size()), units);
            EXPECT_EQ(out[units.size()], kUnset);
        }

        out.assign(8, kUnset);
        const int written =
            MMultiByteToWideChar(0, reinterpret_cast<const char*>(withoutEnd.data()), int(text.size()), out.data(), 8);
        ASSERT_EQ(Wide(out.begin(), out.begin() + written), units);
        EXPECT_EQ(out[written], kUnset);
        std::string read(16, '?');
        read.resize(size_t(MWideCharToMultiByte(0, units.data(), int(units.size()), read.data(), 16)));
        EXPECT_EQ(read, text.substr(0, read.size()));
        EXPECT_EQ(read.size() == text.size(), terminated);

        const char* at = bytes;
        int32_t length = 0;
        EXPECT_EQ(getWideChar(&at, &length), first);
        EXPECT_EQ(length, firstLength);
        EXPECT_EQ(at, bytes + firstLength);
    }

    // A byte 0 is one unit of the counted text, as is C0 80, which a terminated text cannot hold.
    Wide out(4, kUnset);
    EXPECT_EQ(MMultiByteToWideChar(0, "a\0\xC0\x80", 4, out.data(), 4), 3);
    EXPECT_EQ(out, (Wide{'a', 0, 0, kUnset}));
    EXPECT_EQ(MUTF8ToUnicode("\xC0\x80", out.data(), 4), MUTF8_INVALID);
    const char* zero = "\xC0\x80";
    int32_t zeroLength = 0;
    EXPECT_EQ(getWideChar(&zero, &zeroLength), 0);
    EXPECT_EQ(zeroLength, 2);

    // A terminator cuts what it interrupts, and is not passed.
    for (const std::string& text : {"\xE2\x82"s, "\xE2"s, "\xC3"s}) {
        // E2 announces three bytes, but the text and its terminator may be only two, so a look at
        // the third would trap.
        const GuardedMemory withEnd = guarded(text + '\0');
        const char* at = reinterpret_cast<const char*>(withEnd.data());
        int32_t length = 0;
        EXPECT_EQ(getWideChar(&at, &length), 0xFFFD);
        // Only the lead byte is stepped over, even where a valid continuation follows it.
        EXPECT_EQ(length, 1);
    }
}

}  // namespace
}  // namespace ozve::test
