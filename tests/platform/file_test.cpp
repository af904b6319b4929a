/*
 * Runs the file functions on real files, by narrow and by wide paths, with 32-bit and 64-bit
 * streams side by side. The fixture makes an empty folder the current one, so short names such as
 * "a" suffice. Several tests put "precious" into a file and check that a failing call leaves it
 * intact, which holds only if a file is truncated after everything else that can fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "tests/support/allocations.h"

namespace ozve::test {
namespace {

// One unit for each byte; the + 1 takes in the closing zero that the wide functions need.
std::vector<MWChar> widen(const std::string& path) { return {path.c_str(), path.c_str() + path.size() + 1}; }

void put(const char* path, const std::string& contents) { std::ofstream(path) << contents; }

std::string contentsOf(const char* path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

// Each test works in an empty folder of its own.
class Files : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's in folder_, which is why TearDown can remove
        // it.
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
        std::filesystem::current_path(folder_);
    }

    void TearDown() override {
        // Leaves the folder before it is removed, so the process is never left in a directory that
        // is gone.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::string folder_ = testing::TempDir() + "ozve-XXXXXX";
};

TEST_F(Files, OpenInEachModeWithEitherKindOfStream) {
    // What becomes of "0123" when "ab" is written at the start, and what can then be read from there.
    const struct {
        uint16_t mode;
        std::string contents;
        bool reads, creates;
    } cases[] = {
        {0, "0123", true, false},
        {MSTREAM_READ, "0123", true, false},
        {MSTREAM_WRITE, "ab", false, true},
        {MSTREAM_APPEND, "0123ab", false, true},
        {MSTREAM_READ_PLUS, "ab23", true, false},
        {MSTREAM_WRITE_PLUS, "ab", true, true},
        {MSTREAM_APPEND_PLUS, "0123ab", true, true},
        {7, "0123", true, false},
    };
    for (const auto& [mode, contents, reads, creates] : cases) {
        SCOPED_TRACE(mode);
        const int size = int(contents.size());
        char bytes[8];

        put("a", "0123");
        MStream* stream = MStreamOpenFromFileW(widen("a").data(), mode);
        EXPECT_EQ(MStreamSeek(stream, MSTREAM_BEGIN, 0), 0);
        // Contents still equal to "0123" mark the modes that refuse to write. The 32-bit stream
        // then reports 0 and the 64-bit one -1; a refused read differs in the same way. In the
        // append modes the seek to the start does not move the write, hence "0123ab".
        EXPECT_EQ(MStreamWrite(stream, "ab", 2), contents == "0123" ? 0 : 2);
        EXPECT_EQ(MStreamGetSize(stream), size);
        EXPECT_EQ(MStreamSeek(stream, MSTREAM_BEGIN, 0), 0);
        EXPECT_EQ(MStreamRead(stream, bytes, 8), reads ? size : 0);
        EXPECT_EQ(MStreamClose(stream), 1);
        EXPECT_EQ(contentsOf("a"), contents);

        put("a", "0123");
        MStream64* stream64 = MStreamOpenFromFile64W(widen("a").data(), mode);
        // Only the append modes end with six bytes, and they alone start at the end, position 4.
        EXPECT_EQ(MStreamTell64(stream64), size == 6 ? 4 : 0);
        EXPECT_EQ(MStreamSeek64(stream64, MSTREAM_BEGIN, 0), 0);
        EXPECT_EQ(MStreamWrite64(stream64, "ab", 2), contents == "0123" ? -1 : 2);
        EXPECT_EQ(MStreamGetSize64(stream64), size);
        EXPECT_EQ(MStreamSeek64(stream64, MSTREAM_BEGIN, 0), 0);
        EXPECT_EQ(MStreamRead64(stream64, bytes, 8), reads ? size : -1);
        EXPECT_EQ(MStreamClose64(stream64), 1);
        EXPECT_EQ(contentsOf("a"), contents);

        // "b" does not exist here. A mode that does not create gives a null stream, whose close
        // returns 0. Each delete also clears the way for the next open.
        EXPECT_EQ(MStreamClose(MStreamOpenFromFileS("b", mode)), creates);
        EXPECT_EQ(MStreamFileDeleteS("b"), creates);
        EXPECT_EQ(MStreamClose64(MStreamOpenFromFile64S("b", mode)), creates);
        EXPECT_EQ(MStreamFileDeleteS("b"), creates);
    }
}

TEST_F(Files, SeekFromEachOrigin) {
    const OwnedStream owner(MStreamFileCreateS("a"));
    MStream* stream = owner.get();
    ASSERT_EQ(MStreamWrite(stream, "0123456789", 10), 10);
    // Without the flush, the size by name and the second stream might miss bytes that are still
    // buffered.
    EXPECT_EQ(MStreamFlush(stream), 1);
    EXPECT_EQ(MStreamFileGetSizeS("a"), 10u);
    MStream64* stream64 = MStreamOpenFromFile64S("a", MSTREAM_READ);
    // Each row starts where the last one ended: 10 - 2 = 8, 8 - 3 = 5, then 1. The seek before the
    // start fails and leaves the position at 1. Starting from the end brings both streams to the
    // same place.
    for (const auto& [origin, offset, result, position] : {std::tuple{MSTREAM_END, -2, 0, 8},
                                                           {MSTREAM_CURRENT, -3, 0, 5},
                                                           {MSTREAM_BEGIN, 1, 0, 1},
                                                           {MSTREAM_BEGIN, -1, -1, 1}}) {
        EXPECT_EQ(MStreamSeek(stream, origin, offset), result);
        EXPECT_EQ(MStreamGetSize(stream), 10);
        EXPECT_EQ(MStreamTell(stream), position);
        EXPECT_EQ(MStreamSeek64(stream64, origin, offset), result);
        EXPECT_EQ(MStreamTell64(stream64), position);
    }
    EXPECT_EQ(MStreamSetSize(stream, 5), -1);
    EXPECT_EQ(KvoStreamMemClose(stream), 0);
    MStreamClose64(stream64);
}

TEST_F(Files, ReachBeyondFourGibibytes) {
    constexpr int64_t kFar = (int64_t{1} << 32) + 100;
    MStream64* stream = MStreamOpenFromFile64S("a", MSTREAM_WRITE_PLUS);
    // Seeking past the end leaves a hole, so the file takes little space where the file system
    // supports holes.
    ASSERT_EQ(MStreamSeek64(stream, MSTREAM_BEGIN, kFar), 0);
    EXPECT_EQ(MStreamWrite64(stream, "far", -1), -1);
    ASSERT_EQ(MStreamWrite64(stream, "far", 3), 3);
    EXPECT_EQ(MStreamGetSize64(stream), kFar + 3);
    ASSERT_EQ(MStreamClose64(stream), 1);

    stream = MStreamOpenFromFile64S("a", MSTREAM_READ);
    char bytes[8] = {};
    EXPECT_EQ(MStreamGetSize64(stream), kFar + 3);
    EXPECT_EQ(MStreamSeek64(stream, MSTREAM_END, -3), 0);
    EXPECT_EQ(MStreamTell64(stream), kFar);
    // At most 7 of the 8 zeroed bytes can be filled, so the text stays terminated for the
    // comparison.
    EXPECT_EQ(MStreamRead64(stream, bytes, 7), 3);
    EXPECT_STREQ(bytes, "far");
    MStreamClose64(stream);

    EXPECT_EQ(MStreamFileGetSize64W(widen("a").data()), kFar + 3);
    // The 32-bit size keeps the low half of 4294967396 + 3, which is 103, whereas the 32-bit
    // stream reports -1.
    EXPECT_EQ(MStreamFileGetSizeS("a"), 103u);
    EXPECT_EQ(MStreamGetSize(OwnedStream(MStreamOpenFromFileS("a", MSTREAM_READ)).get()), -1);
}

TEST_F(Files, AreCopiedMovedAndRenamed) {
    for (const size_t size : {0, 1024, 5000}) {
        const std::string contents(size, 'x');
        put("a", contents);
        put("b", "to be replaced");
        EXPECT_EQ(MStreamFileCopyS("b", "a"), 1);
        EXPECT_EQ(MStreamFileMoveS("c", "b"), 1);
        EXPECT_EQ(MStreamFileExistsS("b"), 0);
        // The size given for a file that does not exist.
        EXPECT_EQ(MStreamFileGetSizeS("b"), 0xFFFFFFFF);
        EXPECT_EQ(MStreamFileRenameS("c", "b"), 1);
        EXPECT_EQ(MStreamFileExistsW(widen("b").data()), 1);
        EXPECT_EQ(contentsOf("b"), contents);
    }
}

TEST_F(Files, SurviveACopyThatFails) {
    put("a", "precious");
    std::filesystem::create_symlink("a", "b");
    // "b" is a link to "a", so the second pair is one file under two names, and opening the target
    // for writing would empty the source. Writes to /dev/full fail for want of space.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a"}, {"b", "a"}, {"a", "missing"}, {"a", "."}, {"missing/b", "a"}, {"/dev/full", "a"}, {"a", nullptr}};
    for (const auto& [dst, src] : cases) {
        EXPECT_EQ(MStreamFileCopyS(dst, src), 0) << dst;
        EXPECT_EQ(contentsOf("a"), "precious");
    }
}

TEST_F(Files, SurviveALackOfMemory) {
    put("a", "precious");
    {
        // The inner block ends this watch before the next begins, so each open meets a failing
        // first allocation.
        const AllocationWatch watch(0);
        EXPECT_EQ(MStreamOpenFromFileS("a", MSTREAM_WRITE), nullptr);
    }
    const AllocationWatch watch(0);
    EXPECT_EQ(MStreamOpenFromFile64S("a", MSTREAM_WRITE), nullptr);
    EXPECT_EQ(contentsOf("a"), "precious");
}

TEST_F(Files, AreNotReachedByAWidePathThatWouldBeCut) {
    put("a", "precious");
    // 255 characters that name "./a". With "b" added, a path cut at 255 would reach "a" by
    // mistake. So would the second path if its units were cut to bytes, as 0x100 would become the
    // closing zero.
    const std::string longest = "." + std::string(253, '/') + "a";
    EXPECT_EQ(MStreamFileExistsW(widen(longest).data()), 1);
    for (const auto& path : {widen(longest + "b"), std::vector<MWChar>{'a', 0x100, 'b', 0}}) {
        EXPECT_EQ(MStreamFileExistsW(path.data()), 0);
        EXPECT_EQ(MStreamFileCreateW(path.data()), nullptr);
        EXPECT_EQ(MStreamOpenFromFile64W(path.data(), MSTREAM_WRITE), nullptr);
        EXPECT_EQ(MStreamFileGetSize64W(path.data()), -1);
    }
    EXPECT_EQ(contentsOf("a"), "precious");
}

}  // namespace
}  // namespace ozve::test
