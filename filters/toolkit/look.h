// From a struct to an effect.
//
// An effect is its work area: a struct, value-initialised, with
//
//   ZVEResult prepare(EffectCtx&)       optional; builds its tables, decodes its textures, records its window
//   ZVEResult process(const Band&)      its pixel loop; or else the struct is itself a stage (see PixelRun::apply)
//   ZVEResult generic(const Band&)      for the basic effects: its form for any layout
//
// and, if it needs them,
//
//   static constexpr bool kEndsWithIntensityMix = true;
//   static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;      how its set-up reports that it has no work area
#pragma once

#include "filters/toolkit/frames.h"

namespace ozve {

// Effect::setUp.
template <class Work>
ZVEResult prepare(EffectCtx& ctx) {
    Work* work = ctx.work.create<Work>();
    if (!work) {
        if constexpr (requires { Work::kNoMemory; }) return Work::kNoMemory;
        return ZVE_ERR_NO_MEMORY;
    }
    if constexpr (requires { work->prepare(ctx); }) return work->prepare(ctx);
    return ZVE_OK;
}

// Checks a filter's arguments, and runs body(Work&, const Band&) unless the rectangle is empty.
template <class Work, class Body>
ZVEResult withBand(Layouts layouts, EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src,
                   Body body) {
    Work* work = ctx ? ctx->work.get<Work>() : nullptr;
    if (!work) return ZVE_ERR_INVALID;
    MRect meant;
    ZVE_TRY(checkFilterCall(layouts, ctx, rect, dst, src, meant));
    return isEmpty(meant) ? ZVE_OK : body(*work, Band{*ctx, meant, *dst, *src});
}

template <class Work>
ZVEResult processBand(Work& work, const Band& band) {
    if constexpr (requires { work.process(band); }) {
        ZVE_TRY(work.process(band));
    } else {
        ZVE_TRY(forEachPixel(band, work));
    }
    if constexpr (requires { requires Work::kEndsWithIntensityMix; }) mixByIntensity(band);
    return ZVE_OK;
}

// The ZVEFilter of a Work, for some layouts.
template <class Work, Layouts kLayouts = kTrueColour>
ZVEResult runLook(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return withBand<Work>(kLayouts, ctx, rect, dst, src, processBand<Work>);
}

// Effect::generic.
template <class Work>
ZVEResult runGeneric(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return withBand<Work>(kAllButPacked422 | kPacked422, ctx, rect, dst, src,
                          [](Work& work, const Band& band) { return work.generic(band); });
}

// The row of an effect for 24- and 32-bit RGB and nothing else.
template <class Work>
constexpr Effect lookRow(EffectId id, ZVEFilter* filter, ParamShape params = {}) {
    return {.id = id, .params = params, .setUp = prepare<Work>, .routes = {{{kTrueColour, filter}}}};
}

// The base of an effect that comes down to one lookup: its prepare() fills `tables`.
struct TableLook {
    ChannelTables tables;

    ZVEResult process(const Band& band) const { return applyTables(band, tables); }
};

// The host's intensity, limited to 100.
inline int intensityOf(const EffectCtx& ctx) { return std::min<int>(ctx.filterParams.intensity, 100); }

// The same as an alpha, 0 to 255.
inline int byteWeightOf(const EffectCtx& ctx) { return intensityOf(ctx) * 255 / 100; }

// The host's intensity as a fraction, not limited: above 1 a blend extrapolates.
inline float opacityOf(const EffectCtx& ctx) { return float(ctx.filterParams.intensity) / 100.0f; }

}  // namespace ozve

// Defines an exported filter: ZVE_DEFINE_FILTER(Sepia_NV21, Sepia, kNv21). Without layouts it is for 24- and 32-bit
// RGB.
#define ZVE_DEFINE_FILTER(name, ...)                                                                           \
    extern "C" ZVEResult name(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) { \
        using namespace ozve;                                                                                  \
        return runLook<__VA_ARGS__>(ctx, rect, dst, src);                                                      \
    }
