// Operations on whole files.

#include <sys/stat.h>

#include <cstdio>

#include "platform/narrow_path.h"
#include "platform/stream.h"

using namespace ozve;

namespace {

// Compares device and inode, so links and different spellings of one path are recognised. A
// destination that does not exist yet counts as different.
bool isSameFile(const char* firstPath, const char* secondPath) {
    struct stat first, second;
    return stat(firstPath, &first) == 0 && stat(secondPath, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool copyInto(const char* dstPath, FILE* src) {
    // A first read comes before the destination is emptied: a directory, for one, opens but cannot be read.
    char chunk[1024];
    size_t length = std::fread(chunk, 1, sizeof chunk, src);
    FILE* dst = std::ferror(src) ? nullptr : std::fopen(dstPath, "wb");
    if (!dst) return false;
    // A file of 2500 bytes goes as 1024, 1024 and 452; the next read gives 0 and ends the loop. A
    // short write ends it with length above 0.
    while (length > 0 && std::fwrite(chunk, 1, length, dst) == length)
        length = std::fread(chunk, 1, sizeof chunk, src);
    // Closing flushes buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(dst) == 0;
    return closed && length == 0 && !std::ferror(src);
}

}  // namespace

int32_t MStreamFileExistsS(const char* path) {
    return OwnedStream(MStreamOpenFromFileS(path, MSTREAM_READ)) != nullptr;
}
int32_t MStreamFileExistsW(const MWChar* path) { return MStreamFileExistsS(NarrowPath(path).get()); }

MStream* MStreamFileCreateS(const char* path) { return MStreamOpenFromFileS(path, MSTREAM_WRITE); }
MStream* MStreamFileCreateW(const MWChar* path) { return MStreamOpenFromFileW(path, MSTREAM_WRITE); }

int32_t MStreamFileDeleteS(const char* path) { return path && std::remove(path) == 0; }

// The two calls take their paths in opposite orders.
int32_t MStreamFileMoveS(const char* dstPath, const char* srcPath) { return MStreamFileRenameS(srcPath, dstPath); }

int32_t MStreamFileRenameS(const char* oldPath, const char* newPath) {
    return oldPath && newPath && std::rename(oldPath, newPath) == 0;
}

int32_t MStreamFileCopyS(const char* dstPath, const char* srcPath) {
    // If both paths led to one file, opening the destination for writing would empty the source.
    if (!dstPath || !srcPath || isSameFile(dstPath, srcPath)) return 0;
    FILE* src = std::fopen(srcPath, "rb");
    if (!src) return 0;
    const bool copied = copyInto(dstPath, src);
    std::fclose(src);
    return copied;
}

// A failure, -1 in 64 bits, comes out as 4294967295.
uint32_t MStreamFileGetSizeS(const char* path) { return uint32_t(MStreamFileGetSize64S(path)); }

int64_t MStreamFileGetSize64S(const char* path) {
    struct stat status;
    return path && stat(path, &status) == 0 ? status.st_size : -1;
}

// The temporary NarrowPath lives until the call returns. A path that it rejects becomes null and
// gives -1.
int64_t MStreamFileGetSize64W(const MWChar* path) { return MStreamFileGetSize64S(NarrowPath(path).get()); }
