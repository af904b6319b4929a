/*
 * Grades the picture in three ways and lays the host's overlay on top of each. In every process a
 * local Lettering is placed first, which checks the request, clips it and maps the overlay. Each
 * run is then graded, and lay comes last, so that the grade does not touch the overlay's colours.
 * The overlay has its own ink stage and blend, and its weight joins the texel's alpha, a fixed
 * opacity and the host's intensity.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/saturation.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// The host's overlay, where it lies in one call.
class Lettering {
public:
    ZVEResult place(const Band& band) {
        Texture overlay;
        ZVE_TRY(overlayOf(band.ctx, overlay));
        const int32_t* words = band.ctx.filterParams.overlayPlace;
        const MRect asked{words[0], words[1], words[2], words[3]};
        // The place counts from the corner of the rectangle. A negative corner or an empty area is
        // an error, while an area that reaches past the right or bottom is clipped below.
        if (asked.left < 0 || asked.top < 0 || isEmpty(asked)) return ZVE_ERR_INVALID;

        const MRect shown = intersection(asked, {0, 0, band.width(), band.height()});
        // Not an error: area_ stays empty, so lay returns before it uses the sampler, which has
        // not been mapped, and the picture still gets its grade.
        if (isEmpty(shown)) return ZVE_OK;
        const int left = band.rect.left + shown.left, top = band.rect.top + shown.top;
        // The overlay is not scaled, so the area is cut to its size. With the rectangle at 10, an
        // area asked from 20 to 120 and an overlay 64 wide, it runs from 30 to 94, and x = 30
        // reads texel 0.
        area_ = {left, top, left + std::min(widthOf(shown), overlay.width),
                 top + std::min(heightOf(shown), overlay.height)};
        intensity_ = intensityOf(band.ctx);
        // The map covers the whole rectangle, so positions outside the area fall outside the
        // overlay too; lay gives those columns no weight.
        return sampler_.map(
            overlay, band.rect, [=](int x) { return x - left; }, [=](int y) { return y - top; });
    }

    // Lays it over a run by blend(top, base), once its colours have been through the stage `ink`.
    template <class Ink, class Blend>
    void lay(PixelRun& run, int opacityPercent, Ink ink, Blend blend) const {
        if (isEmpty(intersection(area_, {run.x, run.y, run.x + run.count, run.y + 1}))) return;
        const Texels texels = sampler_.under(run);
        // The texels go into a run of their own, with the place and length of the original, so
        // that ink can be any stage that works on a run.
        PixelRun colours = run;
        colours.apply([&](Rgb, int x) { return texels[x].rgb; });
        colours.apply(ink);
        run.apply([&, left = area_.left, right = area_.right, intensity = intensity_](Rgb pixel, int x) {
            // Alpha 200 at an opacity of 85 and an intensity of 50 gives 170 and then 85.
            const int weight = over100(over100(texels[x].alpha * opacityPercent) * intensity);
            // A run may begin before the area or end after it, so the columns are tested one by
            // one.
            return perChannel(alphaLayer255, perChannel(blend, colours[x], pixel), pixel,
                              x >= left && x < right ? weight : 0);
        });
    }

private:
    MRect area_{};
    int intensity_ = 0;
    Sampler sampler_;
};

// Lifts the overlay's blacks and pushes its saturation.
struct VividInk {
    int push;

    void operator()(PixelRun& run) const {
        // Squeezes the range from 0..255 to 11..254: 3060 >> 8 is 11, and (255 * 243 + 3060) >> 8
        // is 254.
        run.apply([](Rgb pixel) { return (pixel * 243 + grey(3060)) >> 8; });
        run.apply([this](Rgb pixel) { return pushSaturation(pixel, push); });
    }
};

constexpr auto kAdd = [](int top, int base) { return std::min(top + base, 255); };

// The overlay glows on a flat, pale grey.
struct Type01 {
    ZVEResult process(const Band& band) const {
        Lettering lettering;
        ZVE_TRY(lettering.place(band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kLightFilm);
            // Black becomes 103 >> 2 = 25 and white (765 + 103) >> 2 = 217, which leaves room for
            // the overlay to add light.
            run.apply([](Rgb level) { return (level * 3 + grey(103)) >> 2; });
            lettering.lay(run, 85, VividInk{51}, kAdd);
        });
        return ZVE_OK;
    }
};

// The overlay is screened over a light, toned monochrome.
struct Type02 {
    Monochrome print;

    ZVEResult prepare(EffectCtx& ctx) {
        print = {kLightFilm, ChannelTables::all(spline({{0, 0}, {42, 69}, {182, 203}, {255, 255}}))};
        return ctx.resources.decode({embedded::Type02MaskTexture});
    }

    ZVEResult process(const Band& band) const {
        Lettering lettering;
        Sampler toning;
        ZVE_TRY(lettering.place(band));
        ZVE_TRY(toning.stretch(band.ctx.resources[0], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(print);
            layTexture(run, toning, [](int top, int base, int) { return overlay255(top, base); });
            lettering.lay(run, 100, VividInk{102}, [](int top, int base) { return screen255(top, base); });
        });
        return ZVE_OK;
    }
};

// The overlay glows on a picture that has sunk half way into night blue.
struct Type04 {
    Monochrome night;
    ChannelTables balance;

    ZVEResult prepare(EffectCtx& ctx) {
        night = {kUsualGrey, tintByLuma({13, 1, 61})};
        balance = BuildLevelsRangeTables({-2, -3, 0}, {-2, -2, 0}, {15, 5, 10}, Balance::Relative).composed();
        return ctx.resources.decode({embedded::Type04MaskTexture});
    }

    ZVEResult process(const Band& band) const {
        Lettering lettering;
        Sampler shade;
        ZVE_TRY(lettering.place(band));
        ZVE_TRY(shade.stretch(band.ctx.resources[0], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            PixelRun tinted = run;
            tinted.apply(night);
            // Each half drops its own fraction, so two odd values lose one level: 255 over 255
            // gives 127 + 127 = 254.
            layRun(run, tinted, [](int top, int base) { return (top >> 1) + (base >> 1); });
            layTexture(run, shade, [](int top, int base, int alpha) { return alphaLayer255(top, base, alpha); });
            run.apply(balance);
            // The empty stage keeps the overlay's own colours. Balance has to run before this, or
            // it would shift them as well.
            lettering.lay(
                run, 100, [](PixelRun&) {}, kAdd);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kType01 = lookRow<Type01>(ZVE_EFFECT_Type01, Type01_RGB, kTakes<FilterParamBlock>);
constexpr Effect kType02 = lookRow<Type02>(ZVE_EFFECT_Type02, Type02_RGB, kTakes<FilterParamBlock>);
constexpr Effect kType04 = lookRow<Type04>(ZVE_EFFECT_Type04, Type04_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Type01_RGB, layered::Type01)
ZVE_DEFINE_FILTER(Type02_RGB, layered::Type02)
ZVE_DEFINE_FILTER(Type04_RGB, layered::Type04)
