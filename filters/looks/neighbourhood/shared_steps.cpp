/*
 * Runs a colour function over the source, blurs the result and writes each run of the band's
 * rectangle from the two, with one helper behind the three entry functions. Gradients and tint
 * tables are filled during preparation and only looked up while painting, so build has to succeed
 * before under is called.
 */
#include "filters/looks/neighbourhood/shared_steps.h"

namespace ozve::neighbourhood {

namespace {

// Blurs what `colour` makes of the source, and calls use(rows, place) for each run of the rectangle.
template <class Use>
ZVEResult forEachBlurredRun(const Band& band, RunFunction colour, const BlurKernel& kernel, int channels,
                            BlurredRows::Keep keep, Use use) {
    const auto read = [&](PixelRun& run) {
        readRun(band.ctx, band.src, run);
        colour(run);
    };
    BlurredRows rows(kernel, read, channels, keep);
    ZVE_TRY(rows.start(band.rect, band.ctx.bounds()));
    forEachRunOf(band.rect, [&](PixelRun& place) { use(rows, place); });
    return ZVE_OK;
}

}  // namespace

ZVEResult colourThenBlur(const Band& band, RunFunction colour, const BlurKernel& kernel, Combine combine,
                         int channels) {
    const auto combined = [&](BlurredRows& rows, const PixelRun& place) {
        // Both runs are copies, so combine may change the blur as freely as the picture.
        PixelRun run = rows.sharpUnder(place), blurred = rows.blurredUnder(place);
        combine(run, blurred);
        writeRun(band, run);
    };
    return forEachBlurredRun(band, colour, kernel, channels, BlurredRows::kSharpToo, combined);
}

ZVEResult blurOfColour(const Band& band, RunFunction colour, const BlurKernel& kernel, int channels) {
    const auto blurred = [&](BlurredRows& rows, const PixelRun& place) { writeRun(band, rows.blurredUnder(place)); };
    return forEachBlurredRun(band, colour, kernel, channels, BlurredRows::kBlurOnly, blurred);
}

ZVEResult withBlur(const Band& band, const BlurKernel& kernel, Combine combine) {
    return colourThenBlur(
        band, [](PixelRun&) {}, kernel, combine);
}

void SoftFocus::prepare(EffectCtx& ctx) {
    ctx.window = Window::radius(7);
    kernel_.buildGaussian(3, 1.8049999475479126, 5.6705697852170465);
    softLight_.fill([](int blurred, int sharp) { return multiply256(255, softLight256(blurred, sharp)); });
}

ZVEResult SoftFocus::then(const Band& band, RunFunction paint) const {
    return withBlur(band, kernel_, [&](PixelRun& run, PixelRun& blurred) {
        blend(run, softLight_, blurred);
        paint(run);
    });
}

ChannelTables tintsBetween(Rgb forBlack, Rgb forWhite, const Lut& shape) {
    // Red going from 93 to 255 gives 93 + 162 * 128 / 255 = 174 at level 128, which shape then
    // bends.
    return tabulateChannels([&](Rgb luma) { return forBlack + (forWhite - forBlack) * luma.r / 255; }).then(shape);
}

void addGrain(PixelRun& run, uint32_t& seed, const std::array<int8_t, 256>& grainOf) {
    int16_t grain[PixelRun::kCapacity];
    // The noise is drawn before any pixel changes, one number for each from left to right.
    // nextNoise has to stay within -128 to 127, or the index leaves the table.
    std::generate_n(grain, run.count, [&] { return grainOf[nextNoise(seed) + 128]; });
    run.apply([&, left = run.x](Rgb pixel, int x) { return clampBytes(pixel + grey(grain[x - left])); });
}

ZVEResult Gradient::build(const EffectCtx& ctx, Direction direction, FunctionRef<int(int)> valueAt) {
    direction_ = direction;
    // Only a positive weight moves the far corner forward, so this is the largest sum that under
    // can meet. For kFromTopLeft on 100 x 50 pixels it is 886 * 99 + 512 * 49 = 112802, which is
    // step 110, so 111 values are needed.
    const int farthest = direction.start + std::max(direction.across, 0) * (ctx.srcWidth - 1) +
                         std::max(direction.down, 0) * (ctx.srcHeight - 1);
    ZVE_TRY(values_.allocate((farthest >> 10) + 1));
    for (int step = 0; step <= farthest >> 10; ++step) {
        values_[step] = uint8_t(valueAt(step));
    }
    return ZVE_OK;
}

Gradient::Values Gradient::under(const PixelRun& run) const {
    Values under;
    under.left = run.x;
    const int first = direction_.start + direction_.across * run.x + direction_.down * run.y;
    for (int i = 0; i < run.count; ++i) {
        under.values[i] = values_[(first + direction_.across * i) >> 10];
    }
    return under;
}

}  // namespace ozve::neighbourhood
