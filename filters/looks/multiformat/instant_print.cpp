#include <cmath>
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/dark_corners.h"
#include "filters/toolkit/blends.h"

namespace ozve::multiformat {
namespace {

static_assert(sizeof(PolaroidParams) == 24);

// A curve for each channel, and then one for all three.
struct Film {
    CubicSegment red[3], green[3], blue[3], master[3];
};

// Where a curve has only two segments, the third is never reached.
constexpr CubicSegment kNoSegment{INT32_MAX};

constexpr Film kMintFilm{
    {{0, -128, 0, 1936942, 0}, {34, 49, -13076, 1492357, 58}, {200, -70, 11624, 1251474, 167}},
    {{0, 67, 0, 297162, 0}, {60, -66, 12230, 1030968, 31}, {173, 41, -10196, 1260735, 200}},
    {{0, -6, 0, 1402596, 0}, {166, 11, -3087, 890090, 195}, kNoSegment},
    {{0, 21, 0, 852475, 0}, {71, -32, 4541, 1174939, 65}, {174, 22, -5351, 1091574, 193}},
};

constexpr Film kAmberFilm{
    {{0, -2, 0, 1180662, 0}, {155, 3, -1116, 1007647, 166}, kNoSegment},
    {{0, 43, 0, 691471, 0}, {72, -77, 9418, 1369568, 63}, {155, 32, -9889, 1330409, 191}},
    {{0, 26, 0, 715957, 0}, {76, -48, 6049, 1175728, 63}, {150, 14, -4615, 1281816, 159}},
    {{0, -42, 0, 1553089, 0}, {69, 54, -8720, 951355, 89}, {171, -31, 7904, 868077, 150}},
};

constexpr Film kRoseFilm{
    {{0, -16, 0, 1500805, 0}, {88, 22, -4449, 1109283, 115}, {165, -2, 696, 820354, 181}},
    {{0, -42, 0, 1624748, 0}, {76, 62, -9672, 889619, 100}, {181, -44, 9906, 914122, 156}},
    {{0, 63, 0, -88000, 0}, {88, -121, 16811, 1391396, 34}, {174, 59, -14532, 1587371, 193}},
    {{0, 17, 0, 928238, 0}, {79, -37, 4065, 1249431, 78}, {162, 19, -5345, 1143216, 183}},
};

constexpr CubicSegment kMossFilm[] = {{0, -7, 0, 1376741, 0}, {120, 6, -2524, 1073819, 146}};

// Not limited to bytes.
Rgb develop(const Film& film, int level) {
    const Rgb dyes{cubicAt(film.red, level), cubicAt(film.green, level), cubicAt(film.blue, level)};
    return perChannel([&](int dye) { return cubicAt(film.master, dye); }, dyes);
}

// Every style begins by darkening, in 256ths of a level, and by fading that towards white.
constexpr int darkenedQ8(int x) { return (x * x >> 8) * 76 + 180 * x; }

constexpr Lut kFaded = tabulate([](int x) { return ((darkenedQ8(x) >> 8) * 223 + 8415) >> 8; });

// Here the black is taken down again afterwards.
constexpr Lut kDimmed = tabulate([](int x) {
    const int white = 254 + (darkenedQ8(x) >> 15);
    return (((darkenedQ8(x) >> 8) * 216 + white * 40) >> 8) - 36;
});

// Then the midtones are lifted, by 128ths, and flattened.
Lut exposure(const Lut& base, int lift, int contrast) {
    return base.then(tabulate([=](int x) { return overlayFromGrey(128 + lift, x); })).then(midtoneBend(contrast));
}

// The film under a gel, whose opacity is in 256ths.
ChannelTables underGel(const Film& film, const Lut& exposed, Rgb gel, int opacity) {
    const auto tint = [=](int colour, int x) { return (multiply256(colour, x) * opacity + x * (256 - opacity)) >> 8; };
    return tabulateChannels(
        [&](Rgb level) { return perChannel(tint, gel, clampBytes(develop(film, exposed[level.r]))); });
}

// Three shifts of the colour balance, and an overlay that runs from brown in the shadows to white.
ChannelTables amberCurves(const Lut& exposed) {
    const auto shift = [](int x, double first, double second, double third) {
        return toByte(std::pow(std::pow(std::pow(x / 255.0, first), second), third) * 255);
    };
    return tabulateChannels([&](Rgb level) {
        const Rgb film = develop(kAmberFilm, exposed[level.r]);
        const Rgb warm{shift(film.r, 0.913, 1.0245901639344261, 0.8092485549132947),
                       shift(film.g, 1.095290251916758, 0.976, 0.8092485549132947),
                       shift(film.b, 1.095290251916758, 1.0245901639344261, 1.2357142857142858)};
        return perChannel(overlayFromGrey, Rgb{96, 81, 29} + (Rgb{159, 174, 226} * luma160(warm) >> 8), warm);
    });
}

// The moss style goes on to let its dyes bleed into each other ...
constexpr Rgb bleed(Rgb p) {
    return clampBytes(Rgb{234 * p.r + 45 * p.g - 71 * p.b + 3825, -56 * p.r + 311 * p.g + 10 * p.b + 2550,
                          10 * p.r - 15 * p.g + 234 * p.b + 2550} >>
                      8);
}

// ... and overlays, at 80 %, a tint that runs from cream in the shadows to black.
constexpr Rgb creamTint(Rgb pixel) {
    const Rgb tint = Rgb{188, 177, 153} * (256 - luma160(pixel)) >> 8;
    return (pixel * 52 + perChannel(overlayFromGrey, tint, pixel) * 204) >> 8;
}

// An instant print, in one of four styles.
struct Polaroid {
    enum Style { kMint, kMoss, kAmber, kRose };

    int style;
    ChannelTables curves;
    DarkCorners corners;

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<PolaroidParams>();
        style = params.style;
        switch (style) {
        case kMint: curves = underGel(kMintFilm, exposure(kDimmed, 40, -503), {247, 202, 131}, 84); break;
        case kMoss: curves = ChannelTables::all(exposure(kFaded, 27, -503).then(cubicCurve(kMossFilm))); break;
        case kAmber: curves = amberCurves(exposure(kDimmed, 32, -566)); break;
        case kRose: curves = underGel(kRoseFilm, exposure(kDimmed, 27, -566), {247, 150, 131}, 43); break;
        default: return ZVE_ERR_INVALID;
        }
        return corners.build(ctx, {params.vignette, params.centreX, params.centreY, params.radiusX, params.radiusY});
    }

    ZVEResult process(const Band& band) const {
        forEachRun(band, [&](PixelRun& run) {
            if (band.ctx.is(kRgb565)) run.apply(unmasked565);
            run.apply(curves);
            if (style == kMoss) {
                run.apply(bleed);
                run.apply(creamTint);
            }
            run.apply(corners);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPolaroid{
    .id = ZVE_EFFECT_Polaroid,
    .params = kTakes<PolaroidParams>,
    .accepts = kPhotoLayouts,
    .setUp = prepare<Polaroid>,
    .routes = {
        {{kAny24Bit, Polaroid_RGB24}, {kRgb565, Polaroid_RGB565}, {kNv21, Polaroid_NV21}, {kAnyI420, Polaroid_I420}}}};

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(Polaroid_RGB24, multiformat::Polaroid, kAny24Bit)
ZVE_DEFINE_FILTER(Polaroid_NV21, multiformat::Polaroid, kNv21)
ZVE_DEFINE_FILTER(Polaroid_I420, multiformat::Polaroid, kAnyI420)
ZVE_DEFINE_FILTER(Polaroid_RGB565, multiformat::Polaroid, kRgb565)
