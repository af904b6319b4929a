// Text in any encoding or none, and any sequence of calls on a memory stream or a pool.
#include <ozve/platform.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "fuzz/input.h"

namespace ozve::fuzz {
namespace {

// In a block that ends with its terminator.
template <class Unit>
std::vector<Unit> terminated(const std::vector<uint8_t>& bytes) {
    // The extra unit stays zero and is the terminator. Bytes that do not fill a unit are dropped:
    // 5 bytes make two 2-byte units and a terminator. A zero among the bytes can end the text
    // sooner.
    std::vector<Unit> text(bytes.size() / sizeof(Unit) + 1);
    std::copy_n(bytes.begin(), (text.size() - 1) * sizeof(Unit), reinterpret_cast<uint8_t*>(text.data()));
    return text;
}

// The units that the counted decoder wrote are the bytes that it read, each as MWideCharToMultiByte writes it, but for
// a 0 that came from a byte 0.
void requireReadAsWritten(const std::vector<uint8_t>& bytes, const MWChar* units, int32_t count) {
    // A count of 0 or less checks nothing, so the decoder may refuse the input. It may also stop
    // early, since `at` need not reach the end of the bytes.
    size_t at = 0;
    for (int32_t i = 0; i < count; ++i) {
        require(at < bytes.size());
        if (units[i] == 0 && bytes[at] == 0) {
            ++at;
            continue;
        }
        char encoded[4];
        const auto length = size_t(MWideCharToMultiByte(0, units + i, 1, encoded, 4));
        // The length is tested first, so that memcmp stays within the bytes.
        require(at + length <= bytes.size() && std::memcmp(encoded, bytes.data() + at, length) == 0);
        at += length;
    }
}

// Up to 60 bytes meet an output of at most 40 units, so text often has to be cut short. A capacity
// of -1 comes with empty outputs. The calls that change the case in place come last, because they
// overwrite the texts that the others read.
void convertText(Input& input) {
    const int capacity = input.between(-1, 40);
    const std::vector<uint8_t> bytes = input.bytes(60);
    std::vector<char> narrow = terminated<char>(bytes), narrowOut(size_t(std::max(capacity, 0)));
    std::vector<MWChar> wide = terminated<MWChar>(bytes), wideOut(narrowOut.size());

    MCharToWChar(narrow.data(), wideOut.data(), capacity);
    MWCharToChar(wide.data(), narrowOut.data(), capacity);
    MUTF8ToUnicode(narrow.data(), wideOut.data(), capacity);
    MUnicodeToUTF8(wide.data(), narrowOut.data(), capacity);
    // Reads `bytes` itself, which has no terminator, so the decoder must stop at the count.
    requireReadAsWritten(bytes, wideOut.data(),
                         MMultiByteToWideChar(0, reinterpret_cast<const char*>(bytes.data()), int32_t(bytes.size()),
                                              wideOut.data(), capacity));
    MWideCharToMultiByte(0, wide.data(), int32_t(wide.size()), narrowOut.data(), capacity);
    // The second text is the latter half of the first, in the same block and with the same
    // terminator.
    MWCsStr(wide.data(), wide.data() + wide.size() / 2);
    // A capacity of -1 becomes the largest size_t, which leaves only the terminators to end the
    // comparison.
    MSCsNICmp(narrow.data(), narrow.data() + narrow.size() / 2, size_t(capacity));
    MStoi64(narrow.data());
    (void)MSCsMakeUpper(narrow.data());
    (void)MWCsMakeLower(wide.data());
}

// What is written can be read back from where it was written.
void useStream(Input& input) {
    // Declared before the stream that may lie over it, and so outlives it.
    std::vector<uint8_t> fixed(input.byte());
    MStream* stream = input.flag() ? MStreamOpenFromMemoryBlock(fixed.data(), int32_t(fixed.size()))
                                   : MStreamOpenFromMemoryBlock(nullptr, input.between(-1, 9000));
    MStream* copy = MStreamOpenFromMemoryBlock(nullptr, 0);
    for (int call = 0; stream && call < 40 && !input.empty(); ++call) {
        // Filled with the number of the call, so bytes left by an earlier write cannot pass for
        // this one's.
        std::vector<uint8_t> written(size_t(input.between(0, 9000)), uint8_t(call)), read(written.size());
        const int32_t position = MStreamTell(stream);
        switch (input.byte() % 5) {
        case 0: MStreamSeek(stream, input.between(0, 3), input.word()); break;
        case 1: MStreamRead(stream, read.data(), int32_t(read.size())); break;
        case 2: MStreamCopy(stream, copy, input.word()); break;
        case 3: MStreamSetSize(stream, input.between(-1, 20000)); break;
        default:
            const int32_t count = MStreamWrite(stream, written.data(), int32_t(written.size()));
            // A refused write is allowed, and this leaves only the switch. A partial write is
            // allowed too, but the count it reports must read back in full.
            if (count <= 0) break;
            MStreamSeek(stream, MSTREAM_BEGIN, position);
            require(MStreamRead(stream, read.data(), count) == count &&
                    std::memcmp(read.data(), written.data(), count) == 0);
        }
    }
    MStreamClose(stream);
    MStreamClose(copy);
}

// No block is disturbed by what happens to the others.
void usePool(Input& input) {
    std::vector<uint8_t> buffer(size_t(input.between(4, 3000)));
    const int skipped = input.byte() % 4;
    // Starting up to 3 bytes in gives the pool memory of any alignment, at least 1 byte long.
    MMemMgr* pool = MMemMgrCreate(buffer.data() + skipped, int32_t(buffer.size()) - skipped);
    std::span<uint8_t> blocks[8];
    while (pool && !input.empty()) {
        const int slot = input.byte() % 8;
        std::span<uint8_t>& block = blocks[slot];
        // Each block is filled with its slot's number, so a byte changed by work on another block
        // shows when the slot is next chosen.
        require(std::ranges::count(block, slot) == std::ssize(block));
        if (input.flag()) {
            // The slot is emptied as its block is freed. An empty slot passes null, so that is
            // tried as well.
            MMemFree(pool, std::exchange(block, {}).data());
            continue;
        }
        // Negative words become huge sizes: -1 asks for 4294967295 bytes.
        const auto size = size_t(uint32_t(input.word()));
        void* memory = block.empty() ? MMemAlloc(pool, size) : MMemRealloc(pool, block.data(), size);
        // On failure the slot keeps its old block, which must still hold its pattern on the next
        // visit.
        if (memory) std::ranges::fill(block = {static_cast<uint8_t*>(memory), size}, slot);
    }
}

}  // namespace

// The first byte picks one of the three, and the rest is its input.
void run(Input& input) { input.oneOf({convertText, useStream, usePool})(input); }

}  // namespace ozve::fuzz
