/*
 * String functions for char and for MWChar text. Most of the char ones hand their arguments
 * straight to the C library, and so need valid, terminated strings. The MWChar ones are written
 * out here on top of MWCsLen and check for null. Changing case and converting between the two
 * widths share templates, and neither depends on the locale.
 */
#include <ozve/platform/text.h>
#include <strings.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Moves the 26 letters that begin at `from` to those that begin at `to`.
template <class Char>
ZVEResult changeCase(Char* text, char from, char to) {
    if (!text) return ZVE_ERR_INVALID;
    for (; *text; ++text) {
        // For example 'q' becomes 113 - 97 + 65 = 81, which is 'Q'. Characters outside the 26
        // letters stay as they are, accented ones included.
        if (*text >= from && *text <= from + ('z' - 'a')) *text = Char(*text - from + to);
    }
    return ZVE_OK;
}

template <class From, class To>
int32_t copyLowBytes(const From* src, To* dst, int32_t capacity) {
    // The result counts the terminator, so 0 is left to mean a missing argument. With a capacity
    // of 4, "hello" becomes "hel" and the result is 4. The step through uint8_t in the loop keeps
    // a negative char from being sign-extended: the byte E9 becomes 00E9 and not FFE9.
    if (!src || !dst) return 0;
    int32_t count = 0;
    for (; count + 1 < capacity && src[count]; ++count)
        dst[count] = To(uint8_t(src[count]));
    if (capacity > 0) dst[count] = 0;
    return count + 1;
}

}  // namespace

size_t MSCsLen(const char* text) { return std::strlen(text); }
char* MSCsCpy(char* dst, const char* src) { return std::strcpy(dst, src); }
char* MSCsNCpy(char* dst, const char* src, size_t count) { return std::strncpy(dst, src, count); }
char* MSCsCat(char* dst, const char* src) { return std::strcat(dst, src); }
int MSCsCmp(const char* first, const char* second) { return std::strcmp(first, second); }
int MSCsNCmp(const char* first, const char* second, size_t count) { return std::strncmp(first, second, count); }
int MSCsICmp(const char* first, const char* second) { return strcasecmp(first, second); }
int MSCsNICmp(const char* first, const char* second, size_t count) { return strncasecmp(first, second, count); }
char* MSCsChr(const char* text, int character) { return const_cast<char*>(std::strchr(text, character)); }
char* MSCsRChr(const char* text, int character) { return const_cast<char*>(std::strrchr(text, character)); }
char* MSCsStr(const char* haystack, const char* needle) { return const_cast<char*>(std::strstr(haystack, needle)); }
unsigned long MSCsToUL(const char* text, char** end, int base) { return std::strtoul(text, end, base); }
int MStoi(const char* text) { return std::atoi(text); }
long MStol(const char* text) { return std::atol(text); }
int64_t MStoi64(const char* text) { return std::atoll(text); }

int MSSprintf(char* dst, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsprintf(dst, format, arguments);
    va_end(arguments);
    return length;
}

ZVEResult MSCsMakeLower(char* text) { return changeCase(text, 'A', 'a'); }
ZVEResult MSCsMakeUpper(char* text) { return changeCase(text, 'a', 'A'); }
ZVEResult MWCsMakeLower(MWChar* text) { return changeCase(text, 'A', 'a'); }
ZVEResult MWCsMakeUpper(MWChar* text) { return changeCase(text, 'a', 'A'); }

size_t MWCsLen(const MWChar* text) {
    size_t length = 0;
    // Null counts as an empty string, which MWCsCat relies on when it measures `dst`.
    while (text && text[length])
        ++length;
    return length;
}

MWChar* MWCsCpy(MWChar* dst, const MWChar* src) {
    if (!dst || !src) return nullptr;
    // The extra unit is the terminator. The two strings may overlap, hence memmove.
    if (dst != src) std::memmove(dst, src, (MWCsLen(src) + 1) * sizeof(MWChar));
    return dst;
}

// The copy begins on the old terminator of `dst`. A null `dst` has length 0 and stays null, so
// MWCsCpy refuses it.
MWChar* MWCsCat(MWChar* dst, const MWChar* src) { return MWCsCpy(dst + MWCsLen(dst), src) ? dst : nullptr; }

MWChar* MWCsStr(const MWChar* haystack, const MWChar* needle) {
    if (!haystack || !needle) return nullptr;
    const MWChar* end = haystack + MWCsLen(haystack);
    const MWChar* found = std::search(haystack, end, needle, needle + MWCsLen(needle));
    // An empty needle is found at the start, which in an empty haystack is also the end. Looking
    // at the needle tells that match from a failed search.
    return found == end && *needle ? nullptr : const_cast<MWChar*>(found);
}

int32_t MCharToWChar(const char* src, MWChar* dst, int32_t capacity) { return copyLowBytes(src, dst, capacity); }
int32_t MWCharToChar(const MWChar* src, char* dst, int32_t capacity) { return copyLowBytes(src, dst, capacity); }
