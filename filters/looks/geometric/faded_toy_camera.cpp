// A toy camera's faded print: a grey-green wash from the left, a bright middle, and violet shadows and corners.
#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/faded_layers.h"

namespace ozve::geometric {
namespace {

// The recipe, whichever way its two layers are made.
class FadedPrint {
public:
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;

protected:
    // Has to run before anything calls washOver or shadeOver, which read the tables and the layer
    // made here. The two curves are the only part of the recipe that differs between the prints.
    void build(const Lut& greenGain, const Lut& blackPoint) {
        constexpr Rgb kViolet{24, 0, 71};
        shade_.build(overlay255, 1.0f);
        violet_ = tabulateChannels([&](Rgb pixel) { return perChannel(screenLayer, kViolet, pixel, 255, 0.4f); });
        const Lut tone = blackPoint.then(BuildBrightnessContrastTable(9, 5));
        // Indexed by the washed level and the level before the wash, in that order. The mix of the
        // two and the tone curve become one lookup; the green table puts its gain between them.
        toned_.fill([&](int washed, int level) { return tone[fourFifthsMix(washed, level)]; });
        tonedGreen_.fill([&](int washed, int level) { return tone[greenGain[fourFifthsMix(washed, level)]]; });
    }

    void paint(PixelRun& run, const Texels& wash, const Texels& shade) const {
        washOver(run, wash);
        shade_.lay(run, shade);
    }

    // The violet goes on first, and the wash then lightens a copy of the run. Both versions are
    // needed, because the tables mix the washed levels with the unwashed ones.
    void washOver(PixelRun& run, const Texels& wash) const {
        lookUp(run, violet_);
        const PixelRun washed = lightenedBy(run, wash);
        blendChannels(run, toned_, tonedGreen_, toned_, washed);
    }

    void shadeOver(PixelRun& run, const Texels& shade) const { shade_.lay(run, shade); }

private:
    // The wash can only raise a level: where its own channel is the darker one, the base is
    // blended with itself.
    static int lightened(int top, int base, int alpha) { return alphaLayer256(std::max(top, base), base, alpha); }

    // The run lightened by the wash, a channel at a time, so that it vectorises.
    static PixelRun lightenedBy(PixelRun run, const Texels& wash) {
        const auto lighten = [&](int16_t* levels, auto channelOf) {
            for (int i = 0, count = run.count, left = run.x; i < count; ++i) {
                const Texel texel = wash[left + i];
                levels[i] = int16_t(lightened(channelOf(texel.rgb), levels[i], texel.alpha));
            }
        };
        lighten(run.channel[0], [](Rgb texel) { return texel.r; });
        lighten(run.channel[1], [](Rgb texel) { return texel.g; });
        lighten(run.channel[2], [](Rgb texel) { return texel.b; });
        return run;
    }

    ChannelTables violet_;
    PairTable toned_, tonedGreen_;
    TexelLayer shade_;
};

// Its textures have few distinct texels, so each layer's steps are tabulated for every one of them, as for the computed
// layers below. Other textures go through the steps themselves.
struct TexturedPrint : FadedPrint {
    // The same order as in the decode call below.
    enum { kWash, kShade };

    Sampler wash, shade;
    // The distinct texels of each texture, and for every pixel of the texture the number of its
    // texel among them.
    TexturePalette washTexels, shadeTexels;
    Sampler washPlaces, shadePlaces;
    PlaceTables washed, shaded;

    ZVEResult prepare(EffectCtx& ctx) {
        build(spline({{0, 0}, {235, 255}}), spline({{15, 0}, {255, 255}}));
        ZVE_TRY(ctx.resources.decode({embedded::MaskGreen, embedded::MaskBlack}));
        const Stretch how{.rule = &AxisStretch::inWholeSteps};
        ZVE_TRY(washTexels.build(ctx.resources[kWash]));
        ZVE_TRY(shadeTexels.build(ctx.resources[kShade]));
        // One texture without a palette sends both down the slower path. The place tables are then
        // left unbuilt, so operator() has to make the same test before it uses them.
        if (washTexels.empty() || shadeTexels.empty()) {
            ZVE_TRY(place(wash, ctx, kWash, how));
            return place(shade, ctx, kShade, how);
        }
        const Band whole{ctx, ctx.bounds()};
        // What is stretched here is the map of texel numbers and not the colours, so a pixel finds
        // the entry of the table that was made for its texel.
        ZVE_TRY(washPlaces.stretch(washTexels.places(), whole, how));
        ZVE_TRY(shadePlaces.stretch(shadeTexels.places(), whole, how));
        // Runs the real steps on a run of levels with one texel under all of it, so the tables
        // follow any change to washOver.
        ZVE_TRY(washed.build(washTexels.size(), [&](PixelRun& levels, int place) {
            washOver(levels, onlyTexel(levels, washTexels.texel(place)));
        }));
        return shaded.build(shadeTexels.size(), [&](PixelRun& levels, int place) {
            shadeOver(levels, onlyTexel(levels, shadeTexels.texel(place)));
        });
    }

    // The columns are all zero, so every pixel of the run reads the same texel.
    static Texels onlyTexel(const PixelRun& run, const Texture& texel) {
        const int columns[PixelRun::kCapacity] = {};
        return {run, texel, 0, columns};
    }

    void operator()(PixelRun& run) const {
        if (washTexels.empty() || shadeTexels.empty()) return paint(run, wash.under(run), shade.under(run));
        // The buffer serves both layers in turn, so the wash must be looked up before the shade's
        // places overwrite it.
        int places[PixelRun::kCapacity];
        TexturePalette::placesIn(run, washPlaces.under(run), places);
        washed.lookUp(run, places);
        TexturePalette::placesIn(run, shadePlaces.under(run), places);
        shaded.lookUp(run, places);
    }
};

// Its layers are strips of colour, in which each pixel finds its position. Each layer's steps are tabulated for every
// position.
struct ComputedPrint : FadedPrint {
    // One entry more than kBeyondWash, so that this last position, used for pixels to the right of
    // the wash, has a colour of its own.
    static constexpr int kStripLength = faded_layers::kBeyondWash + 1;
    using Strip = std::array<faded_layers::Rgba, kStripLength>;

    Strip wash, shade;
    PlaceTables washed, shaded;
    int width, height;
    Divisor cornerDistance;

    ZVEResult prepare(EffectCtx& ctx) {
        // The gain takes 235 to 254.9985, so from there on the level is set to 255 outright. The
        // second curve sends 15 to 0 and 255 to 255, and runs below zero for darker levels.
        build(tabulate([](int level) { return level >= 235 ? 255.0 : level * 1.0851; }),
              tabulate([](int level) { return level * 1.0625 - 15.9375; }));
        for (int position = 0; position < kStripLength; ++position) {
            wash[position] = faded_layers::washAt(position);
            shade[position] = faded_layers::shadeAt(position);
        }
        width = ctx.srcWidth;
        height = ctx.srcHeight;
        // The distance of the corner is the scale for the shade, and is kept at 1 or more because
        // it is divided by.
        cornerDistance = Divisor(std::max(faded_layers::distanceFromCentre(width, height, 0, 0), 1));
        // The callbacks use the strips and the tables of build, so both must be filled by now.
        ZVE_TRY(washed.build(kStripLength, [&](PixelRun& levels, int position) {
            washOver(levels, under(levels, wash, [position](int) { return position; }));
        }));
        return shaded.build(kStripLength, [&](PixelRun& levels, int position) {
            shadeOver(levels, under(levels, shade, [position](int) { return position; }));
        });
    }

    // The strip is seen as a texture one row high with four bytes to a texel. It points into the
    // strip and copies nothing.
    static Texture texture(const Strip& strip) {
        return {reinterpret_cast<const uint8_t*>(&strip), kStripLength, 1, sizeof strip, 4};
    }

    template <class Position>
    static void positionsIn(const PixelRun& run, Position positionAt, int* positions) {
        for (int i = 0, count = run.count, left = run.x; i < count; ++i) {
            positions[i] = positionAt(left + i);
        }
    }

    template <class Position>
    static Texels under(const PixelRun& run, const Strip& strip, Position positionAt) {
        int positions[PixelRun::kCapacity];
        positionsIn(run, positionAt, positions);
        return {run, texture(strip), 0, positions};
    }

    void operator()(PixelRun& run) const {
        // The wash ends at a different column in each row, so its edge and the divisor are made
        // anew for each run.
        const int edge = faded_layers::washEdge(width, height, run.y);
        const auto inWash = [edge, byEdge = Divisor(edge)](int x) {
            // With the edge at 300, column 0 finds position 0, column 100 finds 85 and column 300
            // finds 255.
            return x > edge ? faded_layers::kBeyondWash : byEdge.divide(255 * x);
        };
        // Runs from 0 at the centre to 255 at the corner.
        const auto inShade = [this, y = run.y](int x) {
            return cornerDistance.divide(255 * faded_layers::distanceFromCentre(width, height, x, y));
        };
        int positions[PixelRun::kCapacity];
        positionsIn(run, inWash, positions);
        washed.lookUp(run, positions);
        positionsIn(run, inShade, positions);
        shaded.lookUp(run, positions);
    }
};

}  // namespace

constexpr Effect kLomo2 = lookRow<TexturedPrint>(ZVE_EFFECT_Lomo2, Lomo2_RGB);
constexpr Effect kLomo2NoMask = lookRow<ComputedPrint>(ZVE_EFFECT_Lomo2_NoMask, Lomo2_NoMask_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Lomo2_RGB, geometric::TexturedPrint)
ZVE_DEFINE_FILTER(Lomo2_NoMask_RGB, geometric::ComputedPrint)
