/*
 * Checks that the PNG writer loses no pixel and that writing a file respects what its path names.
 * Pictures go through the encoder and back through the library's decoder, and their rows are
 * compared byte for byte. The file cases work in a temporary folder, where regular files, links, a
 * pipe and a folder are written to and then examined, both for their bytes and for still being
 * what they were.
 */
#include "resources/painter/png_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <ozve/codecs/png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "image/bitmap.h"
#include "resources/painter/scene.h"

namespace ozve::painter {
namespace {

// Joins the first rowBytes of each row, which leaves out any padding behind them. A failed decode
// gives no bytes and so matches no picture.
std::vector<uint8_t> decodedRows(const std::vector<uint8_t>& file, int rowBytes) {
    MBitmap* bitmap = nullptr;
    if (ZVE_DecodePNG(file.data(), int32_t(file.size()), &bitmap) != ZVE_OK) return {};
    std::vector<uint8_t> pixels;
    for (int y = 0; y < bitmap->height; ++y) {
        pixels.insert(pixels.end(), rowOf(*bitmap, y), rowOf(*bitmap, y) + rowBytes);
    }
    UTIL_MBitmapFree(bitmap);
    return pixels;
}

TEST(PngWriter, LosesNothing) {
    // 108 bytes divide evenly into pixels of 1, 3 or 4 bytes, so one scene can serve the different
    // colour types as raw bytes.
    constexpr int kRowBytes = 36 * 3;
    constexpr int kHeight = 29;
    const std::vector<uint8_t> pixels = paintScene(kRowBytes / 3, kHeight);
    for (ColourType type : {ColourType::grey, ColourType::rgb, ColourType::palette, ColourType::rgba}) {
        for (PngEffort effort : {PngEffort::quick, PngEffort::smallest}) {
            const PngImage image{kRowBytes / bytesPerPixel(type), kHeight, type, pixels};
            EXPECT_EQ(decodedRows(encodePng(image, effort), kRowBytes), pixels) << int(type) << " " << int(effort);
        }
    }
}

TEST(PngWriter, ReportsFailures) {
    const uint8_t pixels[3] = {};
    // Two RGB pixels need six bytes, and only three are given.
    EXPECT_THROW(encodePng({2, 1, ColourType::rgb, pixels}), std::invalid_argument);
    EXPECT_THROW(writePng("no such folder/picture.png", {1, 1, ColourType::rgb, pixels}), std::system_error);
}

namespace fs = std::filesystem;

std::vector<uint8_t> contentsOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A folder of its own under the test's temporary folder, removed at the end.
struct Folder {
    // The process number keeps apart runs that overlap in time.
    fs::path path = fs::path(testing::TempDir()) / ("png_writer_" + std::to_string(getpid()));
    Folder() {
        // A folder left behind under the same number would bring old files into the checks.
        fs::remove_all(path);
        fs::create_directories(path / "elsewhere");
    }
    ~Folder() { fs::remove_all(path); }
};

// A regular file is replaced whole; a link keeps pointing where it did, and what it names gets the bytes.
TEST(WriteFile, ReplacesFilesAndFollowsLinks) {
    const Folder folder;
    const fs::path& at = folder.path;
    std::ofstream(at / "old.png") << "old";
    std::ofstream(at / "elsewhere/target.png") << "old";
    // A relative target is resolved from the folder of the link, not from the working directory.
    fs::create_symlink("elsewhere/target.png", at / "link.png");
    fs::create_symlink("link.png", at / "link_to_link.png");
    fs::create_symlink(at / "elsewhere/new.png", at / "link_to_nothing.png");

    const struct {
        const char* named;
        const char* written;
    } kCases[] = {{"new.png", "new.png"},
                  {"old.png", "old.png"},
                  {"link.png", "elsewhere/target.png"},
                  {"link_to_link.png", "elsewhere/target.png"},
                  {"link_to_nothing.png", "elsewhere/new.png"}};
    for (const auto& [named, written] : kCases) {
        // link.png and link_to_link.png write the same target, but with 'l' + 'p' = 220 and 'l' +
        // 't' = 224, so the second cannot pass on the bytes of the first.
        const std::vector<uint8_t> bytes(100, uint8_t(named[0] + named[5]));
        writeFile(at / named, bytes);
        EXPECT_EQ(contentsOf(at / written), bytes) << named;
    }
    for (const char* link : {"link.png", "link_to_link.png", "link_to_nothing.png"}) {
        EXPECT_TRUE(fs::is_symlink(at / link)) << link;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(at)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

// A pipe is written through, and stays a pipe; a folder is refused, and stays a folder.
TEST(WriteFile, WritesThroughWhatIsNotAFile) {
    const Folder folder;
    const fs::path pipe = folder.path / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("pipe.png", folder.path / "link.png");
    // O_NONBLOCK also lets this open return while there is no writer yet.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // so that the writer need not wait for one
    ASSERT_GE(reader, 0);

    // One thread writes and then reads, so a write that filled the pipe would wait forever.
    const std::vector<uint8_t> bytes(1000, 7);  // less than a pipe holds
    writeFile(folder.path / "link.png", bytes);
    // Room for twice as much lets surplus bytes show.
    std::vector<uint8_t> received(2 * bytes.size());
    // read gives -1 on failure, which as a size would be enormous.
    received.resize(std::max<ssize_t>(read(reader, received.data(), received.size()), 0));
    close(reader);
    EXPECT_EQ(received, bytes);
    EXPECT_TRUE(fs::is_fifo(pipe));

    EXPECT_THROW(writeFile(folder.path / "elsewhere", bytes), std::system_error);
    EXPECT_TRUE(fs::is_directory(folder.path / "elsewhere"));
}

}  // namespace
}  // namespace ozve::painter
