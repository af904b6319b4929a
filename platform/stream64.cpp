/*
 * Streams over file descriptors with 64-bit positions and sizes. Opening records the size once,
 * writes raise it, and asking for it makes no system call. Reads, writes and seeks share the
 * position that the kernel keeps for the descriptor.
 */
#include <fcntl.h>
#include <ozve/platform/streams.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/narrow_path.h"
#include "platform/owned.h"

static_assert(sizeof(off_t) == 8, "build with _FILE_OFFSET_BITS=64");

struct MStream64 {
    int fd;
    // Is -1 if the size could not be read at opening. Growth of the file by other means does not
    // show here.
    int64_t size;
};

using namespace ozve;

namespace {

int openFlagsOf(int mode) {
    switch (mode) {
    case MSTREAM_WRITE: return O_WRONLY | O_CREAT | O_TRUNC;
    case MSTREAM_APPEND: return O_WRONLY | O_CREAT | O_APPEND;
    case MSTREAM_READ_PLUS: return O_RDWR;
    case MSTREAM_WRITE_PLUS: return O_RDWR | O_CREAT | O_TRUNC;
    case MSTREAM_APPEND_PLUS: return O_RDWR | O_CREAT | O_APPEND;
    default: return O_RDONLY;
    }
}

}  // namespace

MStream64* MStreamOpenFromFile64S(const char* path, uint16_t mode) {
    constexpr mode_t kAsFopenCreates = 0666;
    auto stream = makeOwned<MStream64>();
    if (!stream || !path) return nullptr;
    const int flags = openFlagsOf(mode);
    stream->fd = open(path, flags | O_LARGEFILE, kAsFopenCreates);
    if (stream->fd < 0) return nullptr;
    // O_APPEND moves the position only when a write happens, so without this MStreamTell64 would
    // say 0 on a fresh stream.
    if (flags & O_APPEND) lseek(stream->fd, 0, SEEK_END);
    struct stat status;
    stream->size = fstat(stream->fd, &status) == 0 ? status.st_size : -1;
    return stream.release();
}

MStream64* MStreamOpenFromFile64W(const MWChar* path, uint16_t mode) {
    return MStreamOpenFromFile64S(NarrowPath(path).get(), mode);
}

int32_t MStreamRead64(MStream64* stream, void* buffer, uint32_t count) {
    // The count is capped so that the number of bytes read fits the signed result, in which -1 is
    // a failure.
    return stream ? int32_t(read(stream->fd, buffer, std::min<uint32_t>(count, INT32_MAX))) : -1;
}

int32_t MStreamWrite64(MStream64* stream, const void* buffer, int32_t count) {
    if (!stream || count < 0) return -1;
    const auto written = int32_t(write(stream->fd, buffer, count));
    // Asked afterwards: a write that appends lands at the end, wherever the position was.
    if (written > 0) stream->size = std::max(stream->size, MStreamTell64(stream));
    return written;
}

int32_t MStreamSeek64(MStream64* stream, int32_t origin, int64_t offset) {
    // Any other origin goes to lseek as it is, which fails for a value it does not know.
    const int whence = origin == MSTREAM_END ? SEEK_END : origin == MSTREAM_CURRENT ? SEEK_CUR : origin;
    return stream && lseek(stream->fd, offset, whence) != -1 ? 0 : -1;
}

int64_t MStreamTell64(MStream64* stream) { return stream ? lseek(stream->fd, 0, SEEK_CUR) : -1; }

int64_t MStreamGetSize64(MStream64* stream) { return stream ? stream->size : -1; }

int32_t MStreamClose64(MStream64* stream) {
    const Owned<MStream64> record(stream);
    // Gives 1 on success and 0 on failure or for null. The record is freed in either case.
    return stream && close(stream->fd) == 0;
}
