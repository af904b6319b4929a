/*
 * Holds two steps that work on runs in whole-number arithmetic. HslSaturation measures every pixel
 * of a run, looks up its new saturation, and rebuilds the channels around the old lightness.
 * Sharpener works in place on the destination: it keeps sums of three neighbours for three rows,
 * always taken before the row concerned is overwritten, and pushes each sample away from their
 * mean. Its prepare decides by allocating the sums whether sharpen does anything.
 */
#include "effects/kernels/retouch/photo_steps.h"

#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve::retouch {
namespace {

constexpr auto kReciprocal = reciprocals<256>(65536);

// `position` is where the middle channel lies between the other two, of 1024.
Rgb atSaturation(Rgb p, int saturation, int position) {
    const int level = lightness(p), most = largest(p), least = smallest(p);
    const int reach = (level > 128 ? 511 - 2 * level : 2 * level) * saturation;  // in 512ths
    // Level 100 at saturation 255 has a reach of 51000, which gives 199 and 0. The negative shift
    // rounds down, so the lower end moves at least as far as the upper. Saturations up to 255 keep
    // both ends within a byte.
    const int high = level + (reach >> 9), low = level + (-reach >> 9), mid = low + (position * reach >> 18);

    // Of two largest channels the later one counts as the middle one.
    const auto rebuilt = [&](int channel, bool isFirst) {
        return channel == most && isFirst ? high : channel == least ? low : mid;
    };
    // For (200, 200, 50) red becomes the high value, green the middle one and blue the low one.
    return {rebuilt(p.r, true), rebuilt(p.g, p.r != most), rebuilt(p.b, std::max(p.r, p.g) != most)};
}

}  // namespace

void HslSaturation::build(int percentMore) {
    isOn_ = percentMore != 0;
    // In 1024ths: 50 percent more gives 1536, which takes a saturation of 100 to 150, and -100
    // gives 0, which leaves grey.
    const int64_t factor = (int64_t{percentMore} + 100) * 1024 / 100;
    scaled_ = tabulate([=](int saturation) { return factor * saturation >> 10; });
}

void HslSaturation::operator()(PixelRun& run) const {
    int16_t saturations[PixelRun::kCapacity], positions[PixelRun::kCapacity];
    PixelRun measures = run;
    measures.apply([](Rgb p) {
        // Taking 511 rather than 510 keeps the room above 0 for white. The room is 0 for black
        // alone, whose spread is 0 too, so the product below is 0 whatever the reciprocal.
        const int sum = largest(p) + smallest(p);
        return Rgb{largest(p) - smallest(p), middle(p) - smallest(p), std::min(sum, 511 - sum)};
    });
    for (int i = 0; i < run.count; ++i) {
        const auto [spread, rise, room] = measures.at(i);
        // The spread is never more than the room, so the quotient stays within the table. For
        // (200, 100, 50) the spread is 150 and the room 250, which gives a saturation of 152.
        saturations[i] = int16_t(scaled_[spread * kReciprocal[room] * 255 >> 16]);
        positions[i] = int16_t(kReciprocal[spread] * rise >> 6);
    }
    run.apply([&, left = run.x](Rgb p, int x) { return atSaturation(p, saturations[x - left], positions[x - left]); });
}

ZVEResult Sharpener::prepare(const EffectCtx& ctx, int twentiethsMore) {
    if (twentiethsMore == 0) return ZVE_OK;

    // At a gain of 256 the least detail leaves the byte range.
    constexpr int kFarthest = 20 * 260;
    const int gain = (20 + clampTo(twentiethsMore, -kFarthest, kFarthest)) * 65536 / 20;
    // Split in two because a detail of 255 times the largest gain in 65536ths would overflow an
    // int. Ten twentieths more is a gain of 1.5, with a whole part of 1 and a fraction of 32768.
    wholeGain_ = gain >> 16;
    fractionGain_ = gain & 0xFFFF;
    width_ = ctx.srcWidth;
    channels_ = ctx.is(kAnyRgb) ? 3 : 1;
    return sums_.allocate(width_, 3 * channels_);
}

void Sharpener::sumAlong(const Band& band, int y) {
    const MRect rect = band.rect;
    constexpr int kPiece = PixelRun::kCapacity - 2;
    for (int x = rect.left; x < rect.right; x += kPiece) {
        const int count = std::min(kPiece, rect.right - x);
        const int first = std::max(x - 1, rect.left), end = std::min(x + count + 1, rect.right);
        PixelRun run(first, y, end - first);
        readRun(band.ctx, band.dst, run);
        for (int c = 0; c < channels_; ++c) {
            int16_t line[PixelRun::kCapacity];
            // At the rectangle's left edge the run starts at x itself, so the first sample is
            // doubled; elsewhere it is the left neighbour. The last sample works the same way on
            // the right.
            line[0] = run.channel[c][0];
            std::copy_n(run.channel[c] + (x - first), count, line + 1);
            line[count + 1] = run.channel[c][run.count - 1];

            int16_t* sums = sumsOf(y, c) + x;
            for (int i = 0; i < count; ++i) {
                sums[i] = int16_t(line[i] + line[i + 1] + line[i + 2]);
            }
        }
    }
}

void Sharpener::sharpenRun(const MRect& rect, PixelRun& run) {
    constexpr int kNinth = 3640;  // of 32768, and a little short
    const int whole = wholeGain_, fraction = fractionGain_;
    for (int c = 0; c < channels_; ++c) {
        const auto sumsAt = [&](int y) { return sumsOf(clampTo(y, rect.top, rect.bottom - 1), c) + run.x; };
        const int16_t *above = sumsAt(run.y - 1), *beside = sumsAt(run.y), *below = sumsAt(run.y + 1);
        for (int i = 0, count = run.count; i < count; ++i) {
            const int blurred = kNinth * (above[i] + beside[i] + below[i]) >> 15;
            const int detail = run.channel[c][i] - blurred;
            // A sample of 100 over a mean of 90 at a gain of 1.5 gives 90 + 10 + 5 = 105.
            run.channel[c][i] = int16_t(clampByte(blurred + detail * whole + ((detail * fraction + 32768) >> 16)));
        }
    }
}

void Sharpener::sharpen(const Band& band) {
    if (sums_.empty()) return;
    const MRect rect = band.rect;
    sumAlong(band, rect.top);
    for (int y = rect.top; y < rect.bottom; ++y) {
        // The next row is summed while it is still unsharpened, and takes the place of the row two
        // above y, which is no longer needed. Summing it any later would feed sharpened samples
        // into the mean.
        if (y + 1 < rect.bottom) sumAlong(band, y + 1);
        forEachSampleRun(band.inPlace().over({rect.left, y, rect.right, y + 1}), ChromaFrom::FirstPixel,
                         [&](PixelRun& run) { sharpenRun(rect, run); });
    }
}

}  // namespace ozve::retouch
