#include <ozve/platform/text.h>

#include <bit>
#include <cstring>

namespace {

constexpr int kContinuationBits = 6;
constexpr int kContinuationMask = 0x3F;
constexpr int kContinuationMark = 0x80;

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

bool isLeadByte(uint8_t byte) {
    const int ones = std::countl_one(byte);
    return ones == 0 || ones == 2 || ones == 3;
}

// Bit 5 alone tells two bytes from three, so a byte that is no lead byte has a length too.
int lengthFromLead(uint8_t lead) { return lead < 0x80 ? 1 : lead & 0x20 ? 3 : 2; }

MWChar decode(const char* bytes, int length) {
    int unit = bytes[0] & kLeadMask[length];
    for (int i = 1; i < length; ++i)
        unit = unit << kContinuationBits | (bytes[i] & kContinuationMask);
    return MWChar(unit);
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
        const int length = lengthFromLead(*src);
        if (!isLeadByte(*src) || strnlen(src, length) < size_t(length)) return MUTF8_INVALID;
        if (units + 1 >= capacity) return 0;
        if (dst) dst[units] = decode(src, length);
        src += length;
    }
    if (dst && capacity > 0) dst[units] = 0;
    return units;
}

int32_t MMultiByteToWideChar(uint32_t, const char* src, int32_t length, MWChar* dst, int32_t capacity) {
    if (!src || !dst) return 0;
    int32_t units = 0;
    while (units < capacity && length > 0 && lengthFromLead(*src) <= length) {
        int32_t used = 0;
        dst[units++] = getWideChar(&src, &used);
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
    *length = lengthFromLead(**src);
    const MWChar unit = decode(*src, *length);
    *src += *length;
    return unit;
}
