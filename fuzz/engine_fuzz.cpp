// The image engine with sound, damaged and missing texture files, and the blends, wrappers and rotations beside it.
#include <unistd.h>

#include <filesystem>

#include "fuzz/input.h"
#include "presets/engine.h"
#include "resources/painter/png_writer.h"

namespace ozve::fuzz {
namespace {

using namespace presets;

// The process id in the path keeps fuzzers that run side by side out of each other's files. The
// path ends in a slash, so that file names can be appended to it as they are.
struct Folder {
    std::string path = std::filesystem::temp_directory_path() / ("ozve_fuzz_" + std::to_string(getpid()) + "/");

    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

// Encodes a small, sound PNG whose texel bytes all share one value, and only then damages the
// file, so that a reader meets faults in otherwise well-formed data.
void writeTexture(Input& input, const std::string& path) {
    using painter::ColourType;
    const int width = input.between(1, 9), height = input.between(1, 9);
    const ColourType type = input.oneOf({ColourType::rgba, ColourType::rgb, ColourType::grey, ColourType::palette});
    const std::vector<uint8_t> texels(size_t(width * height * bytesPerPixel(type)), input.byte());
    std::vector<uint8_t> file = painter::encodePng({width, height, type, texels});

    // Values 0 to 12 leave the file sound. 15 deletes it, since an earlier input may have left one
    // there; 14 cuts it short, possibly to nothing; 13 overwrites one byte, possibly with the
    // value it had.
    const int damage = input.byte() % 16;
    if (damage == 15) return void(std::filesystem::remove(path));
    if (damage == 14) file.resize(input.byte() % file.size());
    if (damage == 13) file[input.byte() % file.size()] = input.byte();
    painter::writeFile(path, file);
}

void runMode(Input& input) {
    // Static, so that the folder is made once and serves every later input, and is removed when
    // the process exits normally. Files therefore stay from one input to the next until they are
    // written again.
    static const Folder folder;
    const uint32_t mode = input.between(0, 20);
    // A mode without a stem gets no textures written, but the engine is still created and run for
    // it.
    if (const char* stem = GetResourceNameByID(mode)) {
        for (const char* ending : {"_1.data", "_2.data", "_3.data", "_4.data"}) {
            writeTexture(input, folder.path + stem + ending);
        }
        writeTexture(input, folder.path + GetStringByID(mode, 1, 1));
    }
    Picture picture = input.picture(
        input.oneOf<MPixelFormat>({MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32, MPF_NV21, MPF_YUYV, MPF_I420}));
    const Picture before = picture;
    // When the byte is a multiple of 8, the engine is set up with another picture of the same
    // format, whose size may differ from that of the picture it then runs on.
    const Engine engine(mode, input.byte() % 8 ? picture : input.picture(picture.format()), folder.path,
                        input.flag() ? ZVE_TEXTURE_MIRRORED : 0);

    const int32_t words[] = {input.word(), input.word()};
    // The size is 0, 4 or 8 bytes, so it never claims more than the two words hold: a byte of 5
    // gives 5 % 3 * 4 = 8.
    const ZVEEffectDesc desc{mode, 0, words, input.byte() % 3 * 4u};
    ZVEImage image = imageOf(picture);
    const ZVEResult result = input.flag() ? ZVEDoEffectEX_OLD(engine.handle(), &image, &desc) : engine.run(picture);
    // A call that fails must leave the picture as it was; after a success any change is accepted.
    require(result == ZVE_OK || sameBytes(picture, before));
}

void blend(Input& input) {
    const Picture texture = input.picture(input.flag() ? MPF_BGRA32 : MPF_BGR24);
    const int left = input.between(0, texture.width() - 1), top = input.between(0, texture.height() - 1);
    // The rectangle runs from a random corner to the texture's far edges, and the picture is made
    // to its size: a texture 10 wide with left at 3 gives a picture 7 wide.
    const MRect rect{left, top, texture.width(), texture.height()};
    const Picture picture = input.picture(input.oneOf(kFormats), rect.right - left, rect.bottom - top);
    // The same image is passed twice to each call, so the blends work in place, one on what the
    // last left.
    const MBitmap *image = &picture.bitmap(), *layer = &texture.bitmap();
    (void)ZVEMergeBitmap(image, image, layer, 0, &rect, input.word());
    (void)ZVEMergeBitmap_Screen(image, image, layer, &rect, input.word());
    (void)ZVERemoveBitmap_Screen(image, image, layer, &rect, 0);
    (void)ZVEMergeBitmap_SoftLight(image, image, layer, 0, nullptr);
}

void rotate(Input& input) {
    // `same` is a copy of the source and so shares its size, while `turned` shares only the format
    // and may be larger or smaller.
    const Picture source = input.picture(input.oneOf(kFormats)), turned = input.picture(source.format()), same = source;
    const MBitmap *src = &source.bitmap(), *dst = &turned.bitmap();
    const uint8_t background[4]{};
    const ZVERotateParams params{input.word(), background};
    MRect rect = input.rect(dst->width, dst->height), other{};
    int32_t width, height;

    (void)ZVERotate(src, &same.bitmap(), params.angle);
    (void)ZVECrop(src, &same.bitmap(), &rect);
    (void)Postprocess_MulityThread(src, dst, input.word(), input.word(), input.word(), input.between(-1, 6));
    (void)ZVE_RotateImage(src, params.angle, 0, dst);
    (void)ZVE_GetRotateDstSize(src, params.angle, &width, &height);
    (void)ZVERotateCalcDstSize(src, params.angle, &width, &height);
    ZVERotateHandle* handle = nullptr;
    // The calls below need a handle, so a failed creation ends here with nothing to destroy.
    if (ZVERotateCreate(&handle, src, dst, &params) != ZVE_OK) return;
    (void)ZVERotateProcess(handle, src, dst, &rect);
    (void)ZVERotateCalcRect(handle, &other, &rect);
    (void)ZVERotateCalcRect(handle, &rect, &other);
    (void)ZVERotateCalcInternalRect(src, dst, params.angle, &other);
    (void)ZVERotateDestroy(handle);
}

}  // namespace

// runMode is listed twice, so it holds two of the four places and the engine is picked more
// readily than the blends or rotations.
void run(Input& input) { input.oneOf({runMode, runMode, blend, rotate})(input); }

}  // namespace ozve::fuzz
