/*
 * Byte streams over files and memory, and operations on whole files. A stream is for one thread at a time.
 *
 * A wide path is made narrow by keeping each unit's low byte. The call fails if that would cut the path short: if it
 * has more than 255 units, or one whose low byte is 0. A null path fails too.
 */
#ifndef OZVE_PLATFORM_STREAMS_H
#define OZVE_PLATFORM_STREAMS_H

#include "text.h"

ZVE_BEGIN_DECLS

/* How a file is opened. Any other value reads. */
enum {
    MSTREAM_READ = 1,       /* "rb" */
    MSTREAM_WRITE = 2,      /* "wb" */
    MSTREAM_APPEND = 3,     /* "ab" */
    MSTREAM_READ_PLUS = 4,  /* "rb+" */
    MSTREAM_WRITE_PLUS = 5, /* "wb+" */
    MSTREAM_APPEND_PLUS = 6 /* "ab+" */
};

/* What a seek is measured from. The order is not that of SEEK_SET, SEEK_CUR and SEEK_END. */
enum { MSTREAM_BEGIN = 0, MSTREAM_END = 1, MSTREAM_CURRENT = 2 };

/* ---- Streams of less than 2 GiB ---- */

/* A buffered file, a caller's buffer, or memory that grows. */
typedef struct MStream MStream;

/* Open a file in one of the MSTREAM_ modes. They return null on failure. */
ZVE_API MStream* MStreamOpenFromFileS(const char* path, uint16_t mode);
ZVE_API MStream* MStreamOpenFromFileW(const MWChar* path, uint16_t mode);

/*
 * Opens `size` bytes at `buffer`, which stay the caller's: they can be read and overwritten, but not extended. With a
 * null buffer the stream starts empty and grows, and `size` is a hint of how far (0 for none). Returns null for a
 * negative size or when there is no memory.
 */
ZVE_API MStream* MStreamOpenFromMemoryBlock(void* buffer, int32_t size);

/* These return the bytes moved: fewer than `count` at the end or on an error, 0 for a null or negative argument. */
ZVE_API int32_t MStreamRead(MStream* stream, void* buffer, int32_t count);
ZVE_API int32_t MStreamWrite(MStream* stream, const void* buffer, int32_t count);
/* Copies up to `count` bytes from one stream's position to the other's. Returns the bytes written. */
ZVE_API int32_t MStreamCopy(MStream* src, MStream* dst, int32_t count);

/*
 * Moves the position; in memory it stops at either end of the data. Returns 0, or -1 on failure. An unknown origin
 * is the beginning for a file, and gives 1 for memory.
 */
ZVE_API int32_t MStreamSeek(MStream* stream, int32_t origin, int32_t offset);
/* The position and the size in bytes; -1 for a null stream, on failure, or from 2 GiB on. */
ZVE_API int32_t MStreamTell(MStream* stream);
ZVE_API int32_t MStreamGetSize(MStream* stream);
/*
 * Shortens a memory stream to `size` bytes, leaving its position alone, and returns its size. A size at or above the
 * present one changes nothing, and a negative one empties it. A file or null gives -1.
 */
ZVE_API int32_t MStreamSetSize(MStream* stream, int32_t size);

/* These return 1 for success and 0 for failure. Closing releases the stream either way. */
ZVE_API int32_t MStreamFlush(MStream* stream);
ZVE_API int32_t MStreamClose(MStream* stream);

/* The same calls for memory streams alone. They treat a file stream as they do null. */
ZVE_API int32_t KvoStreamMemRead(MStream* stream, void* buffer, int32_t count);
ZVE_API int32_t KvoStreamMemWrite(MStream* stream, const void* buffer, int32_t count);
ZVE_API int32_t KvoStreamMemSeek(MStream* stream, int32_t origin, int32_t offset);
ZVE_API int32_t KvoStreamMemSetPos(MStream* stream, int32_t position); /* a seek from MSTREAM_BEGIN */
ZVE_API int32_t KvoStreamMemTell(MStream* stream);
ZVE_API int32_t KvoStreamMemGetSize(MStream* stream);
ZVE_API int32_t KvoStreamMemClose(MStream* stream);

/* ---- Whole files. Unless noted, these return 1 for success and 0 for failure. ---- */

/* Whether the file opens for reading. */
ZVE_API int32_t MStreamFileExistsS(const char* path);
ZVE_API int32_t MStreamFileExistsW(const MWChar* path);
/* Create or empty a file, and return it open for writing, or null. */
ZVE_API MStream* MStreamFileCreateS(const char* path);
ZVE_API MStream* MStreamFileCreateW(const MWChar* path);
ZVE_API int32_t MStreamFileDeleteS(const char* path);
/* Both rename a file. Mind the order of the arguments. */
ZVE_API int32_t MStreamFileMoveS(const char* dstPath, const char* srcPath);
ZVE_API int32_t MStreamFileRenameS(const char* oldPath, const char* newPath);
/* Copies a file. Copying one onto itself, under any name, fails and leaves it whole. */
ZVE_API int32_t MStreamFileCopyS(const char* dstPath, const char* srcPath);
/* The low 32 bits of the file's size, or 0xFFFFFFFF on failure. */
ZVE_API uint32_t MStreamFileGetSizeS(const char* path);
/* The file's size, or -1. */
ZVE_API int64_t MStreamFileGetSize64S(const char* path);
ZVE_API int64_t MStreamFileGetSize64W(const MWChar* path);

/* ---- Files of any size. Unless noted, a failure or a null stream gives -1. ---- */

/* An unbuffered file. */
typedef struct MStream64 MStream64;

/* Open a file in one of the MSTREAM_ modes, at its end if appending. They return null on failure. */
ZVE_API MStream64* MStreamOpenFromFile64S(const char* path, uint16_t mode);
ZVE_API MStream64* MStreamOpenFromFile64W(const MWChar* path, uint16_t mode);
/* These return the bytes moved, which may be fewer than `count`. */
ZVE_API int32_t MStreamRead64(MStream64* stream, void* buffer, uint32_t count);
ZVE_API int32_t MStreamWrite64(MStream64* stream, const void* buffer, int32_t count);
/* Moves the position and returns 0. An origin other than the three is handed to lseek as it is. */
ZVE_API int32_t MStreamSeek64(MStream64* stream, int32_t origin, int64_t offset);
/* The position. */
ZVE_API int64_t MStreamTell64(MStream64* stream);
/* The size that the file had when it was opened, or to which this stream has since written it. */
ZVE_API int64_t MStreamGetSize64(MStream64* stream);
/* Releases the stream. Returns 1 if the file closed cleanly, else 0. */
ZVE_API int32_t MStreamClose64(MStream64* stream);

ZVE_END_DECLS

#endif
