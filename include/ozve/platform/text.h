/* Strings in three encodings: bytes, 16-bit units (without surrogates), and UTF-8 of one to three bytes. */
#ifndef OZVE_PLATFORM_TEXT_H
#define OZVE_PLATFORM_TEXT_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* A unit of a wide string. It has 16 bits, whatever wchar_t has. */
typedef uint16_t MWChar;

/* ---- Narrow strings: each is the C library's function, with its rules ---- */

ZVE_API size_t MSCsLen(const char* text);                                   /* strlen */
ZVE_API char* MSCsCpy(char* dst, const char* src);                          /* strcpy */
ZVE_API char* MSCsNCpy(char* dst, const char* src, size_t count);           /* strncpy */
ZVE_API char* MSCsCat(char* dst, const char* src);                          /* strcat */
ZVE_API int MSCsCmp(const char* first, const char* second);                 /* strcmp */
ZVE_API int MSCsNCmp(const char* first, const char* second, size_t count);  /* strncmp */
ZVE_API int MSCsICmp(const char* first, const char* second);                /* strcasecmp */
ZVE_API int MSCsNICmp(const char* first, const char* second, size_t count); /* strncasecmp */
ZVE_API char* MSCsChr(const char* text, int character);                     /* strchr */
ZVE_API char* MSCsRChr(const char* text, int character);                    /* strrchr */
ZVE_API char* MSCsStr(const char* haystack, const char* needle);            /* strstr */
ZVE_API unsigned long MSCsToUL(const char* text, char** end, int base);     /* strtoul */
ZVE_API int MStoi(const char* text);                                        /* atoi */
ZVE_API long MStol(const char* text);                                       /* atol */
ZVE_API int64_t MStoi64(const char* text);                                  /* atoll */
/* sprintf: `dst` must be large enough. */
ZVE_API int MSSprintf(char* dst, const char* format, ...) __attribute__((format(printf, 2, 3)));

/* ---- Case: the ASCII letters change in place and all else stays. A null string gives ZVE_ERR_INVALID. ---- */

ZVE_API ZVEResult MSCsMakeLower(char* text);
ZVE_API ZVEResult MSCsMakeUpper(char* text);
ZVE_API ZVEResult MWCsMakeLower(MWChar* text);
ZVE_API ZVEResult MWCsMakeUpper(MWChar* text);

/* ---- Wide strings ---- */

/* The number of units before the terminator; 0 for null. */
ZVE_API size_t MWCsLen(const MWChar* text);
/* Copy or append `src`, and return `dst`, which must be large enough. They return null if either is null. */
ZVE_API MWChar* MWCsCpy(MWChar* dst, const MWChar* src);
ZVE_API MWChar* MWCsCat(MWChar* dst, const MWChar* src);
/* The first occurrence of `needle`, or null. An empty needle is found at the start. */
ZVE_API MWChar* MWCsStr(const MWChar* haystack, const MWChar* needle);

/* ---- Conversions. A capacity counts the destination's elements. A null source gives 0. ---- */

/*
 * Widen each byte, or keep each unit's low byte. At most `capacity` - 1 are copied, then a terminator. They return
 * the elements written, terminator included; a capacity below 1 writes nothing and returns 1, a null `dst` 0.
 */
ZVE_API int32_t MCharToWChar(const char* src, MWChar* dst, int32_t capacity);
ZVE_API int32_t MWCharToChar(const MWChar* src, char* dst, int32_t capacity);

/*
 * Encodes a terminated string as terminated UTF-8. Returns the bytes before the terminator, or 0 if they and the
 * terminator do not fit. With a null `dst` it only counts, whatever the capacity.
 */
ZVE_API uint32_t MUnicodeToUTF8(const MWChar* src, char* dst, int32_t capacity);

/*
 * The decoders take standard UTF-8 of one to three bytes. A byte below 80 stands alone; C2 to DF begin a character of
 * two bytes and E0 to EF one of three, whose other bytes are continuation bytes, 80 to BF; and a value has only its
 * shortest form, so that E0 is followed by A0 to BF. Anything else is malformed: the bytes C0, C1 and F0 to FF, a
 * continuation byte out of place, a character cut short, and the longer forms such as C1 81 or E0 81 81. Two things
 * belong to this format, as its encoders write it: a unit from D800 to DFFF is a value of its own, three bytes from
 * ED A0 80 to ED BF BF; and where a 0 does not end the text, MMultiByteToWideChar and getWideChar take C0 80, which
 * MWideCharToMultiByte writes for it, as a unit of 0. MUTF8ToUnicode refuses C0 80 like any other longer form.
 */

/* What MUTF8ToUnicode returns for malformed UTF-8, a character that the terminator cuts among it. */
#define MUTF8_INVALID 0xFFFFFFFFu

/*
 * Decodes terminated UTF-8 to a terminated string. Returns the units before the terminator; or, at the first
 * character that is malformed, MUTF8_INVALID, and at the first that does not fit with the terminator, 0. Those two
 * leave the units before that character written, and no terminator. With a null `dst` it only counts, still up to
 * the capacity.
 */
ZVE_API uint32_t MUTF8ToUnicode(const char* src, MWChar* dst, int32_t capacity);

/*
 * Decodes `length` bytes of UTF-8, and writes no terminator. It stops at the first of these: the end of the bytes,
 * `capacity` units written, a malformed character, and one that `length` cuts. Returns the units written. The bytes
 * that they came from are those that MWideCharToMultiByte writes for them, except that a 0 came from one byte where
 * the source has the byte 0 there: so the caller can tell where it stopped, and fewer than `capacity` units from
 * fewer than `length` bytes mean that the bytes from there on are malformed or cut short. `codePage` is ignored.
 */
ZVE_API int32_t MMultiByteToWideChar(uint32_t codePage, const char* src, int32_t length, MWChar* dst, int32_t capacity);

/*
 * Encodes `length` units as UTF-8, or as many as fit with the terminator that follows them. A unit of 0 becomes the
 * bytes C0 80. Returns the bytes before the terminator. `codePage` is ignored.
 */
ZVE_API int32_t MWideCharToMultiByte(uint32_t codePage, const MWChar* src, int32_t length, char* dst, int32_t capacity);

/*
 * Decodes the UTF-8 character at `*src`, steps over it, and stores its length, 1 to 3. A malformed character gives
 * 0xFFFD, and is stepped over by its first byte alone. No byte is read after one that is out of place, so the call
 * never reads past a terminator.
 */
ZVE_API MWChar getWideChar(const char** src, int32_t* length);

ZVE_END_DECLS

#endif
