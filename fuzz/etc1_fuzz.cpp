/*
 * Feeds arbitrary ETC1 blocks through crop, merge, uncompress and compress. Result codes are
 * ignored, so only a crash or a sanitizer's report counts as a finding. Crop, merge and compress
 * share one result bitmap, each starting from what the last one left there.
 */
#include <ozve/codecs/etc1.h>

#include "fuzz/input.h"

namespace ozve::fuzz {
namespace {

// Any blocks. Its sides are mostly whole blocks.
struct Compressed {
    std::vector<uint8_t> blocks;
    MBitmap bitmap{MPF_ETC1};

    Compressed(Input& input, int width, int height) : blocks(input.bytes(size_t(width * height / 2))) {
        // Input may run short, so the rest is zero-filled. A 4 by 4 image takes 8 bytes, and 1 by
        // 1 would take 0, so it gets one byte to have an address.
        blocks.resize(size_t(width * height / 2) + (width * height < 2));
        blocks.shrink_to_fit();
        bitmap = {MPF_ETC1, width, height, {width * height / 2}, {blocks.data()}};
    }
};

}  // namespace

void run(Input& input) {
    const auto side = [&] { return input.byte() % 8 ? 4 * input.between(1, 4) : input.between(1, 17); };
    // Multiples of 4 from -8 to 20, so positions fall on block edges but also outside the image.
    const auto place = [&] { return input.byte() % 8 ? 4 * input.between(-2, 5) : input.word(); };
    const int width = side(), height = side(), otherWidth = side(), otherHeight = side();
    const MRect rect{place(), place(), place(), place()};
    const MPoint position{place(), place()};
    const float alpha = float(input.word()) / 100;
    const int32_t mode = input.between(0, 2);
    const Compressed base(input, width, height), overlay(input, otherWidth, otherHeight);
    Compressed result(input, width, height);

    (void)KvoGL_Crop_ETC(&overlay.bitmap, &result.bitmap, &rect, &position);
    (void)KvoGL_Merge_ETC(&result.bitmap, &overlay.bitmap, &base.bitmap, &rect, &position, alpha);

    std::vector<uint8_t> plane(size_t(3 * width * height));
    MBitmap pixels{MPF_BGR24, width, height, {3 * width}, {plane.data()}};
    (void)KvoGL_Uncompress_ETC(&base.bitmap, &pixels);
    (void)KvoGL_Compress_ETC(&pixels, &result.bitmap, mode);
}

}  // namespace ozve::fuzz
