// The calls that tune an instance of the denoise effect.
#include "effects/kernels/retouch/denoise.h"

#include "analysis/noise.h"

namespace ozve::analysis {
namespace {

using retouch::Denoise;
using retouch::Falloff;

// Gives null both for a null handle and for one that points to a null context, so callers need a
// single test.
const EffectCtx* contextOf(EffectHandle handle) { return handle ? *handle : nullptr; }

// Null for any other effect.
Denoise* denoiseOf(EffectHandle handle) { return contextOf(handle) ? contextOf(handle)->work.get<Denoise>() : nullptr; }

void store(DenoiseParams& params, const DenoiseStrengths& strengths) {
    params.redStrength = strengths.strength[0];
    params.greenStrength = strengths.strength[1];
    params.blueStrength = strengths.strength[2];
    params.level = strengths.level;
}

}  // namespace
}  // namespace ozve::analysis

using namespace ozve::analysis;

// Uses only the source size in the context, so it does not check which effect the handle holds.
ZVEResult GetDenoiseRt(EffectHandle handle, const MBitmap* preview, MRect* rect) {
    const EffectCtx* ctx = contextOf(handle);
    return ctx ? locateNoiseSample(preview, ctx->srcWidth, ctx->srcHeight, rect) : ZVE_ERR_INVALID;
}

ZVEResult DenoiseAnalyse(EffectHandle handle, const MBitmap* bitmap, DenoiseStrengths* out) {
    Denoise* denoise = denoiseOf(handle);
    if (!denoise) return ZVE_ERR_INVALID;
    DenoiseParams& params = denoise->params;
    // A failure leaves here before the parameters are touched, and `out` has been checked for null
    // by the time it is read below.
    ZVE_TRY(analyseNoise(bitmap, {params.firstControl, params.secondControl, params.controlValue}, out));
    store(params, *out);
    return ZVE_OK;
}

// The three unnamed arguments are ignored: the strengths start from those stored in the
// parameters, and the new level shifts them.
ZVEResult DenoiseUpdate(EffectHandle handle, uint32_t, uint32_t, uint32_t, int32_t level) {
    Denoise* denoise = denoiseOf(handle);
    if (!denoise) return ZVE_ERR_INVALID;
    DenoiseParams& params = denoise->params;
    store(params, withLevel({{params.redStrength, params.greenStrength, params.blueStrength}, params.level}, level));
    // withLevel corrects the strengths at this same kFirstStrongLevel, so the falloff and the
    // correction have to switch together.
    denoise->buildTables(**handle, level < Denoise::kFirstStrongLevel ? Falloff::Gaussian : Falloff::Rational);
    return ZVE_OK;
}
