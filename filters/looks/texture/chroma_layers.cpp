#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/lab_chroma.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// A copy of the picture with more or less chroma, laid over it in soft light at 25 %; both after a curve. The blend
// takes in the curve on the base and the chroma's last lookup on the top.
class ChromaLayer {
public:
    void build(int slope, const Lut& curve = kIdentity) {
        chroma_.build(slope, ChannelTables::all(curve));
        const Lut& encoded = chroma_.encoding().r;
        blend_.fill([&](int top, int base) {
            return percentMix(softLightInteger(encoded[top], curve[base]), curve[base], 25);
        });
    }

    void operator()(PixelRun& run) const {
        const PixelRun layer = after(run, [this](PixelRun& copy) { chroma_.beforeEncoding(copy); });
        run.apply([&](Rgb pixel, int x) { return perChannel(blend_, layer[x], pixel); });
    }

private:
    LabChroma chroma_;
    PairTable blend_;
};

// Gently warm and rich, with open shadows.
struct W02 {
    Lut lifted;
    SelectiveColour inks;
    ChromaLayer richer;

    ZVEResult prepare(const EffectCtx&) {
        lifted = spline({{0, 17}, {209, 223}, {255, 248}});
        inks.build({.reds = {-11, 0, 8}, .greens = {11, -22, 0}, .neutrals = {-8, 0, 8}, .blacks = {4, -13, 3, 13}},
                   SelectiveColour::Form::Adjustment);
        richer.build(8);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(lifted);
        run.apply(inks);
        run.apply(richer);
    }
};

// Cool and muted, with blue-grey shadows.
struct C02 {
    Lut finish;
    ChromaLayer muted;  // after the contrast
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        muted.build(-28, spline({{0, 10}, {45, 32}, {128, 127}, {209, 216}, {255, 255}}));
        inks.build({.reds = {0, -8, -8},
                    .yellows = {0, 0, -10},
                    .greens = {-7, 0, -7},
                    .whites = {31, -26, 2},
                    .neutrals = {0, -11, -20},
                    .blacks = {11, 1, -14}},
                   SelectiveColour::Form::Adjustment);
        finish = spline({{0, 8}, {32, 45}, {211, 201}, {255, 246}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(muted);
        run.apply(inks);
        run.apply(finish);
    }
};

}  // namespace

constexpr Effect kW02 = lookRow<W02>(ZVE_EFFECT_W02, W02_RGB);
constexpr Effect kC02 = lookRow<C02>(ZVE_EFFECT_C02, C02_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(W02_RGB, texture::W02)
ZVE_DEFINE_FILTER(C02_RGB, texture::C02)
