// How much memory the filters of the family work in, against the rows that they are given.
//
// A filter is handed a band: the rows of its rectangle and the margin rows that its window asks for above and below,
// as far as the image goes; an effect that reads the whole source is handed the whole image. Its scratch is what a
// call takes from the heap, at the most at any one time, and it may be at most twice the band's bytes (its rows times
// the image's row bytes). Feather keeps a plane of floats as large as the image, which is allowed on top.
//
// Set-up keeps tables, which the calls only read. Those that follow the picture's size, as vignettes and gradients
// do, may take a word for each row and each column beyond what set-up takes for a picture of one pixel (the effect's
// own struct and its tables of fixed size). Anything larger, such as sums that every call rewrites, is the calls'.
//
// The filters are called as the pipeline calls them, but on a context of the test's own, so that the heap holds
// nothing of an effect instance but the effect itself.
#include <ozve/effects/neighbourhood.h>

#include <optional>
#include <stdexcept>
#include <tuple>

#include "effects/core/vocabulary/layout.h"
#include "effects/setup/catalogue/catalogue.h"
#include "tests/support/allocations.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// More than any window of the family asks for.
constexpr int kMarginRows = 512;

// The rows of a picture, as a row table gives them: beyond the image, its edge rows.
class Rows {
public:
    explicit Rows(const Picture& picture) : pointers_(picture.height() + 2 * kMarginRows) {
        const MBitmap& bitmap = picture.bitmap();
        for (int row = 0; row < int(pointers_.size()); ++row) {
            pointers_[row] = bitmap.plane[0] + clampTo(row - kMarginRows, 0, picture.height() - 1) * bitmap.pitch[0];
        }
    }

    PlaneRows table() { return {{pointers_.data() + kMarginRows, nullptr, nullptr}}; }

private:
    std::vector<uint8_t*> pointers_;
};

struct Call {
    size_t setUpBytes = 0;  // at the most during set-up
    size_t callBytes = 0;   // at the most during the call, beyond what set-up holds
    int bandRows = 0;
};

// Sets the effect up for `source` and runs its filter over `rect`, as the pipeline would. Without a rectangle, only
// sets it up.
Call run(const presets::Preset& preset, const ParamBlock& params, const Picture& source,
         std::optional<MRect> rect = {}) {
    Picture result = blankPicture(source.format(), source.width(), source.height());
    Rows from(source), to(result);
    PlaneRows src = from.table(), dst = to.table();
    const auto ctx = std::make_unique<EffectCtx>();
    EXPECT_EQ(mbf_GetPixInfo(source.format(), ctx.get()), ZVE_OK);
    ctx->layout = layoutOf(*ctx);
    ctx->srcWidth = source.width();
    ctx->srcHeight = source.height();
    ctx->srcBandRect = ctx->outputRect = ctx->bounds();
    const ZVEEffectEntry entry{preset.id, params.bytes.data(), uint32_t(params.bytes.size())};

    Call call;
    srand48(1);
    {
        const AllocationWatch watch;
        EXPECT_EQ(SetupEffect(*ctx, entry), ZVE_OK);
        call.setUpBytes = watch.peakBytes();
    }
    ZVEFilter* filter = ctx->routedFilter();
    EXPECT_TRUE(filter);
    if (!rect || !filter) return call;

    const int margin = preset.has(presets::kNeedsWholeSource) ? ctx->srcHeight : ctx->window.marginRows;
    EXPECT_LE(margin, std::max(kMarginRows, ctx->srcHeight));
    ctx->srcBandRect = {0, std::max(rect->top - margin, 0), ctx->srcWidth,
                        std::min(rect->bottom + margin, ctx->srcHeight)};
    call.bandRows = heightOf(ctx->srcBandRect);
    const AllocationWatch watch;
    EXPECT_EQ(filter(ctx.get(), &*rect, &dst, &src), ZVE_OK);
    call.callBytes = watch.peakBytes();
    return call;
}

const presets::Preset& presetOf(EffectId id) {
    for (const presets::Preset& preset : presets::allPresets()) {
        if (preset.id == id) return preset;
    }
    throw std::logic_error("no preset");
}

struct Case {
    std::string name;
    const presets::Preset* preset;
    ParamBlock params;  // none: the preset's own
};

// Each preset, and the ends of the ranges that the kernels' sizes take.
std::vector<Case> cases() {
    std::vector<Case> all;
    for (const presets::Preset& preset : presets::allPresets()) {
        if (preset.family == "neighbourhood") all.push_back({std::string(preset.name), &preset, {}});
    }
    const auto feather = [](uint32_t radius) {
        const auto record = std::make_shared<FeatherRecord>();
        return ParamBlock(FeatherParams{radius, record.get()}, {record});
    };
    const std::tuple<const char*, EffectId, ParamBlock> extremes[] = {
        {"GaussBlur radius 0", ZVE_EFFECT_GaussBlur, GaussBlurParams{0}},
        {"GaussBlur radius 200", ZVE_EFFECT_GaussBlur, GaussBlurParams{200}},
        {"SharpenUSM radius 1", ZVE_EFFECT_SharpenUSM, SharpenUSMParams{150, 2, 1}},
        {"SharpenUSM radius 204", ZVE_EFFECT_SharpenUSM, SharpenUSMParams{150, 2, 204}},
        {"SharpenUSM radius 250", ZVE_EFFECT_SharpenUSM, SharpenUSMParams{150, 2, 250}},
        {"Definition radius 0", ZVE_EFFECT_Definition, DefinitionParams{0, 60, 50}},
        {"Definition radius 0 softer", ZVE_EFFECT_Definition, DefinitionParams{0, 0, -80}},
        {"Definition radius 100", ZVE_EFFECT_Definition, DefinitionParams{100, 60, 50}},
        {"Definition radius 100 softer", ZVE_EFFECT_Definition, DefinitionParams{100, 0, -80}},
        {"Feather radius 1", ZVE_EFFECT_Feather, feather(1)},
        {"Feather radius 100", ZVE_EFFECT_Feather, feather(100)},
        {"MotionBlur longest", ZVE_EFFECT_MotionBlur, FilterParamBlock{.size = 0, .intensity = 100, .level = 100}},
        {"PaintingOil strongest", ZVE_EFFECT_PaintingOil, PaintingOilParams{150}},
    };
    for (const auto& [name, id, params] : extremes) {
        all.push_back({name, &presetOf(id), params});
    }
    return all;
}

TEST(NeighbourhoodScratch, IsAtMostTwiceTheBand) {
    struct Shape {
        int width, height;
    };
    // An ordinary picture, two shorter than the widest kernels, and one narrower than them.
    const Shape shapes[] = {{64, 40}, {64, 5}, {64, 1}, {6, 40}};
    for (const Case& each : cases()) {
        const presets::Preset& preset = *each.preset;
        const MPixelFormat format = preset.formats.front();
        for (const auto [width, height] : shapes) {
            const Picture source = testPicture(format, width, height), pixel = testPicture(format, 1, 1);
            const auto paramsFor = [&](const Picture& picture) {
                return each.params.bytes.empty() ? preset.params.forSize(picture.width(), picture.height(), format)
                                                 : each.params;
            };
            const size_t fixed = run(preset, paramsFor(pixel), pixel).setUpBytes;
            const size_t tables = run(preset, paramsFor(source), source).setUpBytes - fixed;
            EXPECT_LE(tables, 4u * (width + height)) << each.name << " on " << width << " x " << height;

            // Feather smooths sixteen lines of floats side by side, and keeps them in strips of sixteen.
            const size_t plane =
                preset.id != ZVE_EFFECT_Feather
                    ? 0
                    : sizeof(float) * 16 * (divideRoundingUp(width, 16) * height + width + std::max(width, height));
            const int middle = height / 2;
            const MRect bands[] = {source.bounds(),
                                   {0, middle, width, middle + 1},
                                   {0, 0, width, 1},
                                   {0, middle, width, std::min(middle + 2, height)},
                                   {0, height - std::min(9, height), width, height}};
            for (const MRect& band : bands) {
                const Call call = run(preset, paramsFor(source), source, band);
                EXPECT_LE(call.callBytes, 2u * call.bandRows * source.bitmap().pitch[0] + plane)
                    << each.name << " on " << width << " x " << height << ", rows " << band.top << " to " << band.bottom
                    << " of a band of " << call.bandRows;
            }
        }
    }
}

}  // namespace
}  // namespace ozve::test
