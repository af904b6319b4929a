#include <ozve/platform/text.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kContinuationBits = 6;
constexpr int kContinuationMask = 0x3F;
constexpr int kContinuationMark = 0x80;
constexpr MWChar kReplacement = 0xFFFD;

// By the length of the character: what marks its first byte, and which bits of that byte carry the value.
constexpr uint8_t kLeadMark[] = {0, 0x00, 0xC0, 0xE0};
constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F};

// A unit of 0 takes two bytes, so that it does not end the string.
int encodedLength(MWChar unit) { return unit >= 0x800 ? 3 : unit >= 0x80 || unit == 0 ? 2 : 1; }

void encode(MWChar unit, int length, char* bytes) {
    for (int i = length - 1; i > 0; --i, unit >>= kContinuationBits)
        bytes[i] = char(kContinuationMark | (unit & kContinuationMask));
    bytes[0] = char(kLeadMark[length] | unit);
}

// How a lead byte goes on: the length of its character and the range of the byte after it, which is what rules out
// the longer forms of values that fit in fewer bytes. Later bytes may be any continuation byte. Each unit is encoded
// on its own, so the values D800 to DFFF stand for themselves. C0 80, the 0 that MWideCharToMultiByte writes, is the
// one longer form there is, and only where a 0 is not the end of the text.
struct Lead {
    int length;
    uint8_t low, high;
};

Lead leadOf(uint8_t byte, bool zeroInTwoBytes) {
    if (byte < 0x80) return {1, 0, 0};
    if (byte == 0xC0 && zeroInTwoBytes) return {2, 0x80, 0x80};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    return {0, 0, 0};
}

enum class Read { Character, Malformed, Cut };

// Decodes the character at `bytes`, of which `available` may be read, and reads no byte beyond one that is out of
// place: a terminator ends a character that it cuts.
Read decode(const char* bytes, size_t available, bool zeroInTwoBytes, MWChar& unit, int& length) {
    const auto byteAt = [&](int i) { return uint8_t(bytes[i]); };
    const Lead lead = leadOf(byteAt(0), zeroInTwoBytes);
    if (lead.length == 0) return Read::Malformed;
    int value = byteAt(0) & kLeadMask[lead.length];
    for (int i = 1; i < lead.length; ++i) {
        if (size_t(i) >= available) return Read::Cut;
        const uint8_t low = i == 1 ? lead.low : kContinuationMark, high = i == 1 ? lead.high : 0xBF;
        if (byteAt(i) < low || byteAt(i) > high) return Read::Malformed;
        value = value << kContinuationBits | (byteAt(i) & kContinuationMask);
    }
    unit = MWChar(value);
    length = lead.length;
    return Read::Character;
}

}  // namespace

uint32_t MUnicodeToUTF8(const MWChar* src, char* dst, int32_t capacity) {
    if (!src || (dst && capacity < 1)) return 0;
    uint32_t bytes = 0;
    for (; *src; ++src) {
        const int length = encodedLength(*src);
        if (dst && bytes + length >= uint32_t(capacity)) return 0;
        if (dst) encode(*src, length, dst + bytes);
        bytes += length;
    }
    if (dst) dst[bytes] = 0;
    return bytes;
}

uint32_t MUTF8ToUnicode(const char* src, MWChar* dst, int32_t capacity) {
    if (!src) return 0;
    int32_t units = 0;
    for (; *src; ++units) {
        MWChar unit = 0;
        int length = 0;
        if (decode(src, SIZE_MAX, false, unit, length) != Read::Character) return MUTF8_INVALID;
        if (units + 1 >= capacity) return 0;
        if (dst) dst[units] = unit;
        src += length;
    }
    if (dst && capacity > 0) dst[units] = 0;
    return units;
}

int32_t MMultiByteToWideChar(uint32_t, const char* src, int32_t length, MWChar* dst, int32_t capacity) {
    if (!src || !dst) return 0;
    int32_t units = 0;
    for (; units < capacity && length > 0; ++units) {
        int used = 0;
        if (decode(src, size_t(length), true, dst[units], used) != Read::Character) break;
        src += used;
        length -= used;
    }
    return units;
}

int32_t MWideCharToMultiByte(uint32_t, const MWChar* src, int32_t length, char* dst, int32_t capacity) {
    if (!src || !dst || length < 1 || capacity < 1) return 0;
    int32_t bytes = 0;
    for (int32_t i = 0; i < length; ++i) {
        const int needed = encodedLength(src[i]);
        if (needed >= capacity - bytes) break;
        encode(src[i], needed, dst + bytes);
        bytes += needed;
    }
    dst[bytes] = 0;
    return bytes;
}

MWChar getWideChar(const char** src, int32_t* length) {
    MWChar unit = kReplacement;
    int used = 1;
    if (decode(*src, SIZE_MAX, true, unit, used) != Read::Character) unit = kReplacement;
    *length = used;
    *src += used;
    return unit;
}
