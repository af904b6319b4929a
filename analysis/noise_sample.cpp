// The search for a patch of a picture that shows its noise and little else.
#include <algorithm>

#include "analysis/moments.h"
#include "analysis/noise.h"

namespace ozve::analysis {
namespace {

int sampleSide(int shorterImageSide) {
    if (shorterImageSide <= 770) return 24;
    if (shorterImageSide <= 1540) return 48;
    return shorterImageSide <= 2050 ? 64 : 80;
}

// One direction of an image and its preview.
struct Axis {
    int image, preview;

    int lengthInPreview(int length) const {
        const float reduction = float(image) / float(preview);
        return std::max(toInt(length / double(reduction) + 0.5), 1);
    }

    int positionInImage(int position) const {
        return std::min(toInt(double(float(int64_t{position} * image) / float(preview)) + 0.5), image);
    }
};

// Noise is clipped near black and white, so only mid-tones show it.
bool isMidTone(const Moments& block) {
    const int darkest = std::min({block.mean(0), block.mean(1), block.mean(2)});
    const int sum = block.mean(0) + block.mean(1) + block.mean(2);
    return darkest >= 2 * Moments::kLevel && sum >= 3 * 25 * Moments::kLevel && sum <= 3 * 208 * Moments::kLevel;
}

// Of blocks that overlap by half, the mid-tone one that varies least, and of equals the last. Failing that, the first.
MRect NoiseProfileLocator(const MBitmap& preview, int width, int height) {
    const int across = 2 * (preview.width / width - 1);
    const int down = 2 * (preview.height / height - 1);
    MRect best = {0, 0, width, height};
    uint64_t bestScore = UINT64_MAX;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const int left = column * width / 2;
            const int top = row * height / 2;
            const MRect candidate = {left, top, left + width, top + height};
            const Moments block(preview, candidate);
            const uint64_t score = block.squaredDeviation(0) + block.squaredDeviation(1) + block.squaredDeviation(2);
            if (!isMidTone(block) || score > bestScore) continue;
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

ZVEResult locateNoiseSample(const MBitmap* preview, int imageWidth, int imageHeight, MRect* sample) {
    if (!preview || !sample || !hasPixels(*preview) || !isCommonRgb(preview->format)) return ZVE_ERR_INVALID;

    const Axis horizontal = {imageWidth, preview->width};
    const Axis vertical = {imageHeight, preview->height};
    const int side = sampleSide(std::min(imageWidth, imageHeight));
    const MRect block = NoiseProfileLocator(*preview, horizontal.lengthInPreview(side), vertical.lengthInPreview(side));
    *sample = {horizontal.positionInImage(block.left), vertical.positionInImage(block.top),
               horizontal.positionInImage(block.right), vertical.positionInImage(block.bottom)};
    return ZVE_OK;
}

}  // namespace ozve::analysis
