/*
 * Gives files and blocks of memory one stream interface with 32-bit sizes and positions. An opener
 * makes a record and hands it to the caller, who gives it back through MStreamClose. The general
 * functions look for a FILE first and otherwise pass the call on to the KvoStreamMem functions,
 * which also answer for a null stream. Those in turn refuse a stream that has a file, so either
 * kind of stream may be passed to either set.
 */
#include "platform/stream.h"

#include <algorithm>
#include <cstdio>

#include "platform/memory_stream.h"
#include "platform/narrow_path.h"
#include "platform/owned.h"

struct MStream {
    FILE* file = nullptr;  // null for a stream in memory
    ozve::MemoryStream memory;
};

using namespace ozve;

namespace {

FILE* fileOf(MStream* stream) { return stream ? stream->file : nullptr; }
// A null stream yields null here and in fileOf, so one test in a caller covers both a missing
// stream and one of the wrong kind.
MemoryStream* memoryOf(MStream* stream) { return stream && !stream->file ? &stream->memory : nullptr; }

const char* fopenModeOf(int mode) {
    switch (mode) {
    case MSTREAM_WRITE: return "wb";
    case MSTREAM_APPEND: return "ab";
    case MSTREAM_READ_PLUS: return "rb+";
    case MSTREAM_WRITE_PLUS: return "wb+";
    case MSTREAM_APPEND_PLUS: return "ab+";
    default: return "rb";
    }
}

// An offset beyond 32 bits becomes -1, the same answer as a failure: 2147483648 gives -1. The -1
// of a failed ftello passes through.
int32_t narrowOffset(off_t offset) { return offset > INT32_MAX ? -1 : int32_t(offset); }

}  // namespace

MStream* MStreamOpenFromFileS(const char* path, uint16_t mode) {
    // The record comes first, so that a lack of memory does not empty the file.
    auto stream = makeOwned<MStream>();
    if (!stream || !path) return nullptr;
    stream->file = std::fopen(path, fopenModeOf(mode));
    return stream->file ? stream.release() : nullptr;
}

MStream* MStreamOpenFromFileW(const MWChar* path, uint16_t mode) {
    // The temporary path lives until the end of the full expression, so its pointer holds for the
    // whole call.
    return MStreamOpenFromFileS(NarrowPath(path).get(), mode);
}

MStream* MStreamOpenFromMemoryBlock(void* buffer, int32_t size) {
    auto stream = makeOwned<MStream>();
    if (!stream || size < 0) return nullptr;
    // Without a buffer the stream brings its own memory, with `size` passed as the request. If
    // that fails, the record is freed on return.
    if (!buffer) return stream->memory.openGrowing(size) ? stream.release() : nullptr;
    stream->memory.openBuffer(buffer, size);
    return stream.release();
}

int32_t MStreamRead(MStream* stream, void* buffer, int32_t count) {
    if (!fileOf(stream)) return KvoStreamMemRead(stream, buffer, count);
    return buffer && count > 0 ? int32_t(std::fread(buffer, 1, count, stream->file)) : 0;
}

int32_t MStreamWrite(MStream* stream, const void* buffer, int32_t count) {
    if (!fileOf(stream)) return KvoStreamMemWrite(stream, buffer, count);
    return buffer && count > 0 ? int32_t(std::fwrite(buffer, 1, count, stream->file)) : 0;
}

int32_t MStreamCopy(MStream* src, MStream* dst, int32_t count) {
    constexpr int kChunkBytes = 128 * 1024;
    Buffer<uint8_t> chunk;
    // A copy smaller than the chunk size allocates only what it needs.
    if (!src || !dst || chunk.allocate(std::min(count, kChunkBytes)) != ZVE_OK) return 0;
    int32_t total = 0;
    while (total < count) {
        // Copying 300000 bytes takes two chunks of 131072 and a last one of 37856.
        const int32_t read = MStreamRead(src, chunk.data(), std::min(count - total, kChunkBytes));
        if (read == 0) break;
        const int32_t written = MStreamWrite(dst, chunk.data(), read);
        total += written;
        // After a short write the source has already moved past bytes that did not arrive, so the
        // total counts what was written and not what was read.
        if (written < read) break;
    }
    return total;
}

int32_t MStreamSeek(MStream* stream, int32_t origin, int32_t offset) {
    if (!fileOf(stream)) return KvoStreamMemSeek(stream, origin, offset);
    // For a file, an origin that is neither END nor CURRENT counts from the beginning, while a
    // stream in memory answers 1 to an unknown one.
    return fseeko(stream->file, offset,
                  origin == MSTREAM_END       ? SEEK_END
                  : origin == MSTREAM_CURRENT ? SEEK_CUR
                                              : SEEK_SET);
}

int32_t MStreamTell(MStream* stream) {
    return fileOf(stream) ? narrowOffset(ftello(stream->file)) : KvoStreamMemTell(stream);
}

int32_t MStreamGetSize(MStream* stream) {
    FILE* file = fileOf(stream);
    if (!file) return KvoStreamMemGetSize(stream);
    // The size is found by seeking to the end, so the position is noted first and restored after.
    // If it could not be read, it is -1, the seek back fails and so does the call.
    const off_t position = ftello(file);
    if (fseeko(file, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(file);
    return fseeko(file, position, SEEK_SET) == 0 ? narrowOffset(size) : -1;
}

int32_t MStreamSetSize(MStream* stream, int32_t size) {
    // Only a stream in memory changes its size. For a file nothing happens and the result is -1.
    if (MemoryStream* memory = memoryOf(stream)) memory->truncate(size);
    return KvoStreamMemGetSize(stream);
}

int32_t MStreamFlush(MStream* stream) { return fileOf(stream) ? std::fflush(stream->file) == 0 : stream != nullptr; }

int32_t MStreamClose(MStream* stream) {
    // Takes the record over, so that it is freed on return, after fclose has used it and whatever
    // fclose says.
    const Owned<MStream> record(stream);
    return fileOf(stream) ? std::fclose(stream->file) == 0 : stream != nullptr;
}

int32_t KvoStreamMemRead(MStream* stream, void* buffer, int32_t count) {
    return memoryOf(stream) && buffer && count > 0 ? stream->memory.read(buffer, count) : 0;
}

int32_t KvoStreamMemWrite(MStream* stream, const void* buffer, int32_t count) {
    return memoryOf(stream) && buffer && count >= 0 ? stream->memory.write(buffer, count) : 0;
}

int32_t KvoStreamMemSeek(MStream* stream, int32_t origin, int32_t offset) {
    constexpr int32_t kUnknownOrigin = 1;
    MemoryStream* memory = memoryOf(stream);
    if (!memory) return -1;
    switch (origin) {
    case MSTREAM_BEGIN: memory->setPosition(offset); return 0;
    // The sum is made in 64 bits, so that a large offset cannot overflow it. With 10 bytes in the
    // stream, an offset of -4 asks for position 6.
    case MSTREAM_END: memory->setPosition(int64_t{memory->size()} + offset); return 0;
    case MSTREAM_CURRENT: memory->setPosition(int64_t{memory->position()} + offset); return 0;
    default: return kUnknownOrigin;
    }
}

int32_t KvoStreamMemSetPos(MStream* stream, int32_t position) {
    return KvoStreamMemSeek(stream, MSTREAM_BEGIN, position);
}

int32_t KvoStreamMemTell(MStream* stream) { return memoryOf(stream) ? stream->memory.position() : -1; }
int32_t KvoStreamMemGetSize(MStream* stream) { return memoryOf(stream) ? stream->memory.size() : -1; }
// A stream with a file is left open, and the answer is 0.
int32_t KvoStreamMemClose(MStream* stream) { return memoryOf(stream) ? MStreamClose(stream) : 0; }
