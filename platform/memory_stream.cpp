/*
 * Reads, writes and seeks over a chain of blocks through one routine, walk, which advances the
 * shared position and hands each contiguous stretch to a callback. A caller's buffer is a chain of
 * one block that cannot grow. A growing stream starts with an empty first block and appends others
 * on demand.
 */
#include "platform/memory_stream.h"

#include <ozve/platform/memory.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace ozve {

constexpr int kBlockBytes = 16384;

MemoryStream::~MemoryStream() {
    // The first block is a member and its bytes are not the stream's own, so freeing starts at the
    // second.
    for (Block* block = first_.next; block;)
        MMemFree(nullptr, std::exchange(block, block->next));
}

void MemoryStream::openBuffer(void* buffer, int size) {
    first_ = {static_cast<uint8_t*>(buffer), size};
    size_ = size;
}

bool MemoryStream::openGrowing(int sizeHint) {
    grows_ = true;
    return appendBlock(sizeHint == 0 ? kBlockBytes : std::min(sizeHint, kBlockBytes));
}

// A block and its bytes are one allocation.
bool MemoryStream::appendBlock(int length) {
    auto* memory = static_cast<uint8_t*>(MMemAlloc(nullptr, sizeof(Block) + length));
    if (memory) current_->next = new (memory) Block{memory + sizeof(Block), length};
    return memory != nullptr;
}

bool MemoryStream::enterNextBlock() {
    if (!current_->next && !(grows_ && appendBlock(kBlockBytes))) return false;
    blockStart_ += current_->length;
    current_ = current_->next;
    offset_ = 0;
    return true;
}

// Moves on by up to `count` bytes, calling copy(bytes in the stream, bytes done so far, length) for each stretch.
template <class Copy>
int MemoryStream::walk(int count, Copy copy) {
    int done = 0;
    // The next block is entered only when more bytes are wanted. In a growing stream with blocks
    // of 16384, writing 20000 bytes from position 0 copies 16384, then 3616.
    while (done < count && (offset_ < current_->length || enterNextBlock())) {
        const int length = std::min(count - done, current_->length - offset_);
        copy(current_->data + offset_, done, length);
        offset_ += length;
        done += length;
    }
    return done;
}

int MemoryStream::read(void* buffer, int count) {
    // A caller's buffer can be read to its end even after it has been truncated.
    if (grows_) count = std::min(count, size_ - position());
    // In a growing stream truncated below its position, count is negative here and nothing is
    // read.
    return walk(count, [&](const uint8_t* bytes, int done, int length) {
        std::memcpy(static_cast<uint8_t*>(buffer) + done, bytes, length);
    });
}

int MemoryStream::write(const void* buffer, int count) {
    const int written = walk(std::min(count, INT32_MAX - position()), [&](uint8_t* bytes, int done, int length) {
        std::memcpy(bytes, static_cast<const uint8_t*>(buffer) + done, length);
    });
    size_ = std::max(size_, position());
    return written;
}

void MemoryStream::setPosition(int64_t position) {
    // Links lead only forwards, so a seek restarts at the first block. Staying within size_ means
    // that it adds no block.
    current_ = &first_;
    blockStart_ = offset_ = 0;
    walk(int(std::clamp<int64_t>(position, 0, size_)), [](const uint8_t*, int, int) {});
}

void MemoryStream::truncate(int size) { size_ = std::clamp(size, 0, size_); }

}  // namespace ozve
