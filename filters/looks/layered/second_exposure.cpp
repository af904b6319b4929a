/*
 * Lays a second exposure, toned dark blue, over the host's picture. prepare builds the contrast
 * table and the night tone; process opens the second picture once for the band, then tones its
 * run, adds contrast to the main run and blends the two.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"

namespace ozve::layered {
namespace {

// The multiply works on the screened value, not on the base. A black top leaves the screen step
// without effect and a white one the multiply step, so black can only darken and white only
// lighten.
constexpr int exposed(int top, int base) {
    const int screened = percentMix(screen255(top, base), base, 56);
    return percentMix(multiply255(top, screened), screened, 70);
}

// The host's image, in night blue, as a second exposure.
struct MultiExposure02 {
    static constexpr bool kEndsWithIntensityMix = true;

    Lut contrast;
    Monochrome night;

    ZVEResult prepare(const EffectCtx&) {
        contrast = BuildBrightnessContrastTable(0, 21);
        night = {kDarkFilm, tintByLuma({10, 16, 61})};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        SecondPicture picture;
        ZVE_TRY(picture.open(band));
        forEachRun(band, [&](PixelRun& run) {
            PixelRun second = picture.under(run);
            second.apply(night);
            run.apply(contrast);
            layRun(run, second, [](int top, int base) { return exposed(top, base); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kMultiExposure02 =
    lookRow<MultiExposure02>(ZVE_EFFECT_MultiExposure02, MultiExposure02_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(MultiExposure02_RGB, layered::MultiExposure02)
