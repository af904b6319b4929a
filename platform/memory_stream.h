#pragma once

#include <cstdint>

namespace ozve {

// Bytes in a caller's buffer, or in a chain of blocks that grows without moving them. Counts are not negative.
class MemoryStream {
public:
    MemoryStream() = default;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream();

    // One of these is called, once.
    void openBuffer(void* buffer, int size);
    [[nodiscard]] bool openGrowing(int sizeHint);

    int read(void* buffer, int count);
    int write(const void* buffer, int count);

    int position() const { return blockStart_ + offset_; }
    int size() const { return size_; }
    void setPosition(int64_t position);  // kept within the data
    void truncate(int size);

private:
    struct Block {
        uint8_t* data;
        int length;
        Block* next;
    };

    bool appendBlock(int length);
    bool enterNextBlock();
    template <class Copy>
    int walk(int count, Copy copy);

    Block first_{};  // the caller's buffer; empty in a stream that grows
    Block* current_ = &first_;
    int blockStart_ = 0;  // the position at which the current block begins
    int offset_ = 0;      // within the current block
    int size_ = 0;
    bool grows_ = false;
};

}  // namespace ozve
