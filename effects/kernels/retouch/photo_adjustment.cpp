// The usual corrections of a photograph in one effect: gains, saturation, tone, and sharpening.
#include "effects/kernels/retouch/family.h"
#include "effects/kernels/retouch/photo_steps.h"
#include "effects/kernels/retouch/photo_tables.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve::retouch {
namespace {

static_assert(sizeof(Effect5400Params) == 120);

// Does as much as it can with one table per channel. Without saturation the gains and the tone
// merge into tone_, and if there is no luma curve either, applyTables does the whole band.
// Saturation mixes the channels, so it forces the gains to be applied before it and the tone after
// it.
class RgbCorrection {
public:
    void build(const Effect5400Params& params) {
        // This has to come first, as the choice of tone_ below asks saturation_ whether it is on.
        saturation_.build(params.saturation);
        gains_ = gainTables(params);
        tone_ = saturation_.isOn() ? toneTables(params) : gains_.then(toneTables(params));
        // Without an amount lumaCurve_ stays unset, so it may be read only behind this flag.
        hasLumaCurve_ = params.lumaCurveAmount != 0;
        if (hasLumaCurve_) lumaCurve_ = lumaCurve(params);
    }

    ZVEResult apply(const Band& band) const {
        if (!saturation_.isOn() && !hasLumaCurve_) return applyTables(band, tone_);
        forEachRun(band, [this](PixelRun& run) {
            if (saturation_.isOn()) {
                run.apply(gains_);
                run.apply(saturation_);
            }
            run.apply(tone_);
            if (hasLumaCurve_) bendByLuma(run);
        });
        return ZVE_OK;
    }

private:
    // Takes the same amount from all three channels, looked up by the luma of the pixel as the
    // tone left it. The changes are worked out before any channel is altered. A change of 20 turns
    // (250, 100, 10) into (230, 80, 0).
    void bendByLuma(PixelRun& run) const {
        int16_t changes[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            changes[i] = lumaCurve_[lumaQ15(run.at(i))];
        }
        run.apply([&, left = run.x](Rgb pixel, int x) { return clampBytes(pixel - grey(changes[x - left])); });
    }

    HslSaturation saturation_;
    ChannelTables gains_;
    ChannelTables tone_;  // with the gains, unless the saturation comes between them
    bool hasLumaCurve_;
    std::array<int16_t, 256> lumaCurve_;
};

// Luma and chroma go their own ways: each is saturated together with the other as it was in the source.
class YuvCorrection {
public:
    void build(const Effect5400Params& params) {
        // Without gains the matrix is skipped rather than applied, because it is not quite
        // neutral: a grey pixel's Y of 200 would become 1023 * 200 >> 10 = 199.
        hasGains_ = params.redGain != 0 || params.greenGain != 0 || params.blueGain != 0;
        gains_ = gainMatrix(params);
        saturation_.build(params.saturation);
        lumaTone_ = lumaTone(params);
        chromaTone_ = chromaTone(params);
    }

    ZVEResult apply(const Band& band) const {
        forEachSampleRun(band, ChromaFrom::FirstPixel, [this](PixelRun& run) {
            // Odd rows carry no chroma of their own, so only their luma is worked out.
            if (run.y % 2 == 1) return correctLuma(run);
            // The copy is taken before correctLuma runs, since that also changes U and V on its
            // way through the saturation. Afterwards Y comes from one run, and U and V from the
            // other.
            PixelRun chroma = run;
            correctChroma(chroma);
            correctLuma(run);
            run.apply([&](Yuv samples, int x) { return Yuv{samples.y, chroma[x].g, chroma[x].b}; });
        });
        correctCutBlocks(band);
        return ZVE_OK;
    }

private:
    // Coarser than toRgb and toYuv, and centred on 127.
    void saturate(PixelRun& run) const {
        if (!saturation_.isOn()) return;
        run.apply([](Rgb samples) {
            const auto [y, u, v] = samples;
            return clampBytes(grey(y) + (Rgb{358 * v - 45210, 34544 - 88 * u - 184 * v, 453 * u - 57148} >> 8));
        });
        run.apply(saturation_);
        run.apply([](Rgb p) {
            // The factors of each chroma sum add up to 0, so a grey pixel returns with U and V at
            // exactly 127.
            return clampBytes({luma150(p), 127 + ((128 * p.b - 43 * p.r - 85 * p.g) >> 8),
                               127 + ((128 * p.r - 107 * p.g - 21 * p.b) >> 8)});
        });
    }

    // The member pointer picks which output is worked out. U and V are centred on 0 here, so
    // callers that want chroma add 128 to the result.
    static int gained(const GainMatrix& gains, int Yuv::*output, Yuv p) {
        return (gains.fromY.*output * p.y + gains.fromU.*output * (p.u - 128) + gains.fromV.*output * (p.v - 128)) >>
               10;
    }

    // Only Y gets its gain here, and U and V enter the saturation as they are in the source;
    // correctChroma does the opposite. Each step before the table ends in a clamp, as lumaTone_ is
    // indexed by the result.
    void correctLuma(PixelRun& run) const {
        if (hasGains_)
            run.apply([gains = gains_](Yuv p) { return Yuv{clampByte(gained(gains, &Yuv::y, p)), p.u, p.v}; });
        saturate(run);
        run.apply([this](Yuv p) { return Yuv{lumaTone_[p.y], p.u, p.v}; });
    }

    void correctChroma(PixelRun& run) const {
        if (hasGains_) {
            run.apply([gains = gains_](Yuv p) {
                return Yuv{p.y, clampByte(128 + gained(gains, &Yuv::u, p)), clampByte(128 + gained(gains, &Yuv::v, p))};
            });
        }
        saturate(run);
        run.apply([this](Yuv p) { return Yuv{p.y, chromaTone_[p.u], chromaTone_[p.v]}; });
    }

    // The chroma of the blocks whose first pixel lies just above the rectangle or to its left, within the margin.
    void correctCutBlocks(const Band& band) const {
        const MRect rect = band.rect;
        const PlaneShape shape = planeShape(band.ctx, 1);
        // Blocks are cut only where an edge of the rectangle is odd. For columns 5 to 19 and rows
        // 3 to 9, row 2 visits columns 4 to 18, and rows 4, 6 and 8 visit column 4 alone. With
        // even left and top edges the loops find nothing.
        for (int y = rect.top & ~1; y < rect.bottom; y += 2) {
            for (int x = rect.left & ~1; x < (y < rect.top ? rect.right : rect.left); x += 2) {
                const Rgb samples =
                    asRunOfOne(readPixel(band.ctx, band.src, x, y), [this](PixelRun& run) { correctChroma(run); });
                band.dstRow(shape.rowOf(y), 1)[shape.offsetOf(x)] = uint8_t(samples.g);
                band.dstRow(shape.rowOf(y), 2)[shape.offsetOf(x)] = uint8_t(samples.b);
            }
        }
    }

    bool hasGains_;
    GainMatrix gains_;
    HslSaturation saturation_;
    Lut lumaTone_, chromaTone_;
};

// Prepares one of the two corrections and the sharpener, and process picks the correction by the
// same layout test, so the other one is never read unset. Layouts outside kLayouts only get their
// window set and are copied by generic.
struct PhotoAdjustment {
    static constexpr Layouts kLayouts = kTrueColour | kRgb565 | kBgr565 | kNv21 | kPlanar420;

    RgbCorrection rgb;
    YuvCorrection yuv;
    Sharpener sharpener;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<Effect5400Params>();
        ctx.window = Window::radius(params.wideWindow ? 16 : 1);
        if (!ctx.is(kLayouts)) return ZVE_OK;
        ctx.is(kAnyRgb) ? rgb.build(params) : yuv.build(params);
        return sharpener.prepare(ctx, params.sharpness);
    }

    ZVEResult process(const Band& band) {
        // The correction has to fill the whole band before the sharpener starts, as the sharpener
        // reads the destination and not the source.
        ZVE_TRY(band.ctx.is(kAnyRgb) ? rgb.apply(band) : yuv.apply(band));
        sharpener.sharpen(band);
        return ZVE_OK;
    }

    ZVEResult generic(const Band& band) const {
        copyPixels(band);
        return ZVE_OK;
    }
};

}  // namespace

// More layouts are accepted than the route handles; the rest go to the generic form, which copies
// the pixels.
constexpr Effect kPhotoAdjustment{
    .id = ZVE_EFFECT_Effect5400,
    .params = kTakes<Effect5400Params>,
    .accepts = kAllButPacked422,
    .setUp = prepare<PhotoAdjustment>,
    .routes = {{{PhotoAdjustment::kLayouts, runLook<PhotoAdjustment, PhotoAdjustment::kLayouts>}}},
    .generic = runGeneric<PhotoAdjustment>};

}  // namespace ozve::retouch
