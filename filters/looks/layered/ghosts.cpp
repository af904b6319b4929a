#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/looks/layered/shifted_copy.h"
#include "filters/toolkit/stages/reciprocals.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

enum { kOuterMask, kInnerMask, kEchoMask, kLight };

int shareOfWidth(const EffectCtx& ctx, float share) { return toInt(float(ctx.srcWidth) * share); }

// The host's offset: 100 is half a side. A copy that is two sides away has long left the picture.
int offsetOf(int amount, int side) { return clampTo(amount, -400, 400) * side / 200; }

// The two ends of a mask are exact.
constexpr int throughMask(int top, int base, int mask) {
    return mask == 0 ? base : mask == 255 ? top : alphaLayer256(top, base, mask);
}

// A mask that has been moved right by some texels, and what it counts as in the columns that it has left.
class Mask {
public:
    ZVEResult map(const Band& band, const Texture& texture, const MRect& part, int moved = 0, int uncovered = 0) {
        const Axes axes(band.ctx, part);
        uncovered_ = uncovered;
        left_ = band.rect.left;
        while (left_ < band.rect.right && axes.across.exact(left_) < moved)
            ++left_;
        return sampler_.map(
            texture, band.rect, [&](int x) { return axes.across.exact(x) - moved; },
            [&](int y) { return axes.down.exact(y); });
    }

    // Where the mask is not 0, a channel becomes mix(the copy through the mask, the run).
    template <class Mix>
    void lay(PixelRun& run, const PixelRun& copy, Mix mix) const {
        const Texels texels = sampler_.under(run);
        const auto blend = [=](int top, int base, int mask) {
            const int mixed = mix(throughMask(top, base, mask), base);
            return mask == 0 ? base : mixed;
        };
        layCopy(run, copy, [&, left = left_, uncovered = uncovered_](Rgb top, Rgb base, int x) {
            const int texel = texels[x].rgb.r;
            return perChannel(blend, top, base, x < left ? uncovered : texel);
        });
    }

private:
    Sampler sampler_;
    int left_, uncovered_;
};

// The first pass: three copies of the source, each through its mask.
class Ghosts {
public:
    explicit Ghosts(const Band& band) : band_(band) {}

    ZVEResult mapMasks() {
        const EffectCtx& ctx = band_.ctx;
        const Texture outer = ctx.resources[kOuterMask], inner = ctx.resources[kInnerMask];
        const MRect whole{0, 0, outer.width, outer.height};
        const MRect crop = coverCrop(inner, ctx.srcWidth, ctx.srcHeight);
        const MRect bottomLeft{0, inner.height - heightOf(crop), widthOf(crop), inner.height};
        ZVE_TRY(first_.map(band_, outer, whole));
        ZVE_TRY(second_.map(band_, inner, bottomLeft, shareOfWidth(ctx, 0.1801f), 255));
        return third_.map(band_, outer, whole, shareOfWidth(ctx, 0.1601f), 0);
    }

    void operator()(PixelRun& run) const {
        const EffectCtx& ctx = band_.ctx;
        const int dx = offsetOf(ctx.filterParams.x, ctx.srcWidth), dy = offsetOf(ctx.filterParams.y, ctx.srcHeight);
        const float weight = opacityOf(ctx);
        const auto plain = [=](int top, int base) { return toByte(opacityMix(top, base, weight)); };
        const auto dimmed = [=](int top, int base) {
            return toByte(0.8 * double{float(base) * (1 - weight)} + 0.8 * double{float(top) * weight});
        };
        const auto fainter = [=](int top, int base) {
            return toByte(base * (1 - 0.8 * double{weight}) + 0.8 * double{float(top) * weight});
        };

        const PixelRun near = readExposure(band_, run, {-dx - shareOfWidth(ctx, 0.118f), dy}, dy < 0, ctx.srcWidth);
        if (ctx.is(kRgb24)) {
            first_.lay(run, near, dimmed);
        } else {
            first_.lay(run, near, plain);
        }
        const Shift opposite{dx + shareOfWidth(ctx, 0.1021f), -dy};
        second_.lay(run, readExposure(band_, run, opposite, dy >= 0, band_.rect.right), plain);
        const Shift far{-dx - shareOfWidth(ctx, 0.22675f), 2 * dy};
        third_.lay(run, readExposure(band_, run, far, dy < 0, ctx.srcWidth), fainter);
    }

private:
    Band band_;
    Mask first_, second_, third_;
};

// One row of the first pass's result, by the column of the image.
class Row {
public:
    ZVEResult allocate(int right) {
        right_ = right;
        return levels_.allocate(right, 3);
    }

    void store(const PixelRun& run) {
        for (int channel = 0; channel < 3; ++channel) {
            std::copy_n(run.channel[channel], run.count, &levels_[channel * right_ + run.x]);
        }
    }

    // What lies `distance` to the left of a run's pixels, for those that have so many columns before them.
    PixelRun leftOf(const PixelRun& run, int distance) const {
        const int first = std::max(run.x, distance);
        PixelRun copy(first, run.y, std::max(run.x + run.count - first, 0));
        for (int channel = 0; channel < 3; ++channel) {
            std::copy_n(&levels_[channel * right_ + first - distance], copy.count, copy.channel[channel]);
        }
        return copy;
    }

private:
    Buffer<int16_t> levels_;
    int right_;
};

// Where the echo replaces a pixel outright, its fourth byte comes along.
void echoFourthBytes(const Band& band, const PixelRun& echo, const Texels& mask, int distance) {
    for (int x = echo.x; x < echo.x + echo.count; ++x) {
        if (mask[x].rgb.r == 255) band.dstRow(echo.y)[4 * x + 3] = band.srcRow(echo.y)[4 * (x - distance) + 3];
    }
}

// The subject several times over, drifting to both sides, in a warm light.
struct MultiExposure62 {
    PairTable dodge;  // by the light and the pixel
    Lut contrast;

    ZVEResult prepare(EffectCtx& ctx) {
        dodge.fill(
            [](int light, int level) { return light == 255 ? 255 : level + divideSmall(level * light, 255 - light); });
        contrast = spline({{0, 0}, {66, 60}, {202, 223}, {255, 255}});
        return ctx.resources.decode({embedded::MultiExposure62Data1, embedded::MultiExposure62Data2,
                                     embedded::MultiExposure62Data3, embedded::MultiExposure62Data5});
    }

    void lightUp(PixelRun& run, const Texels& light) const {
        PixelRun dodged = run;
        dodged.apply([&](Rgb pixel, int x) { return perChannel(dodge, light[x].rgb, pixel); });
        run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer256, dodged[x], pixel, light[x].alpha); });
        run.apply(contrast);
    }

    ZVEResult process(const Band& band) const {
        // The second pass echoes the first from the left, so the first starts that much before the band.
        const int distance = shareOfWidth(band.ctx, 0.056f);
        const MRect wider{std::max(band.rect.left - distance, 0), band.rect.top, band.rect.right, band.rect.bottom};
        Ghosts ghosts(band.over(wider));
        Sampler echoMask, light;
        Row row;
        ZVE_TRY(ghosts.mapMasks());
        ZVE_TRY(echoMask.stretch(band.ctx.resources[kEchoMask], band));
        ZVE_TRY(light.stretch(band.ctx.resources[kLight], band));
        ZVE_TRY(row.allocate(wider.right));

        for (int y = wider.top; y < wider.bottom; ++y) {
            forEachRunOf({wider.left, y, wider.right, y + 1}, [&](PixelRun& run) {
                readRun(band.ctx, band.src, run);
                run.apply(ghosts);
                row.store(run);
            });
            forEachRunOf({band.rect.left, y, band.rect.right, y + 1}, [&](const PixelRun& place) {
                PixelRun run = row.leftOf(place, 0);
                const PixelRun echo = row.leftOf(place, distance);
                const Texels mask = echoMask.under(run);
                layCopy(run, echo,
                        [&](Rgb top, Rgb base, int x) { return perChannel(throughMask, top, base, mask[x].rgb.r); });
                lightUp(run, light.under(run));
                writeRun(band, run);
                if (band.ctx.is(kAny32Bit)) echoFourthBytes(band, echo, mask, distance);
            });
        }
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kMultiExposure62 =
    lookRow<MultiExposure62>(ZVE_EFFECT_MultiExposure62, MultiExposure62_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(MultiExposure62_RGB, layered::MultiExposure62)
