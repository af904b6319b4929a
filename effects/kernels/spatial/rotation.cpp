/*
 * Turns the picture by looking up, for each output pixel, the place in the source it comes from.
 * Preparing reads the angle of either effect and fills two tables of scaled sines and cosines; a
 * source position is then the centre plus one row term and one column term from them. The kernels
 * fetch or interpolate the pixels there and write the run. The same position arithmetic also tells
 * which part of the source an output rectangle needs, so both depend on the tables being filled
 * first.
 */
#include "effects/kernels/spatial/rotation.h"

#include <cmath>

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/gather.h"

namespace ozve::spatial {
namespace {

constexpr double radiansOf(int degrees) { return degrees * 3.1415926 / 180.0; }

// The remainder keeps its sign in C++, so -270 stays -270 and then becomes 90. Both 180 and -180
// are left as they are.
constexpr int withinHalfTurn(int degrees) {
    degrees %= 360;
    return degrees > 180 ? degrees - 360 : degrees < -180 ? degrees + 360 : degrees;
}

// From the output back to the source.
struct Turn {
    double sine, cosine, enlargement;

    Turn(const EffectCtx& ctx, double radians) : sine(std::sin(radians)), cosine(std::cos(radians)) {
        const auto [shorter, longer] = std::minmax(ctx.srcWidth, ctx.srcHeight);
        // The least scale at which the turned frame still fits inside the picture on both axes;
        // the longer side over the shorter is the stricter of the two ratios. A 200 by 100 image
        // turned by 90 degrees needs 0 + 2 * 1 = 2.
        enlargement = std::abs(cosine) + double(longer) / shorter * std::abs(sine);
    }
};

int marginOf(const EffectCtx& ctx, const Turn& turn) {
    const int halfWidth = ctx.srcWidth / 2, halfHeight = ctx.srcHeight / 2;
    // The source row, relative to the centre, of whichever top corner of the output comes from
    // further down. A square image of 100 without a turn gives -50 and so a margin of 50 + 1 - 50
    // = 1; half a turn gives 50 and a margin of 101.
    const double lowerTopCorner = (-halfHeight * turn.cosine + halfWidth * std::abs(turn.sine)) / turn.enlargement;
    return std::max(halfWidth, halfHeight) + 1 + toInt(std::floor(lowerTopCorner + 0.5));
}

// In 16.16.
Positions sourcesOf(const Rotation& rotation, const EffectCtx& ctx, const PixelRun& run) {
    const int centreX = ctx.srcWidth / 2, centreY = ctx.srcHeight / 2;
    // Both indices stay inside the tables because these are as long as the longer side and centred
    // in the same way.
    const int row = rotation.centreEntry + run.y - centreY, column = rotation.centreEntry + run.x - centreX;
    // The row's share is constant along the run, which leaves one addition per coordinate for each
    // pixel.
    const int rowX = (centreX << 16) - rotation.sines[row], rowY = (centreY << 16) + rotation.cosines[row];
    Positions from;
    for (int i = 0; i < run.count; ++i) {
        from.x[i] = rowX + rotation.cosines[column + i];
        from.y[i] = rowY + rotation.sines[column + i];
    }
    return from;
}

// The box around the sources of the corners, with room for interpolation.
MRect sourceRectOf(const EffectCtx& ctx, const MRect& output) {
    constexpr int kSlack = 2;
    // An empty rectangle is treated as the single point at its top left, since right - 1 would lie
    // before left.
    const bool isPoint = isEmpty(output);
    MRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const int y : {output.top, isPoint ? output.top : output.bottom - 1}) {
        for (const int x : {output.left, isPoint ? output.left : output.right - 1}) {
            // Four corners are enough, as the turn maps a rectangle to a parallelogram. The tables
            // come from the context's work object, so `prepare` must have filled them.
            const Positions corner = sourcesOf(*ctx.work.get<Rotation>(), ctx, PixelRun(x, y, 1));
            const int column = corner.x[0] >> 16, row = corner.y[0] >> 16;
            box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column),
                   std::max(box.bottom, row)};
        }
    }
    // The box holds pixel indices, but the result excludes its right and bottom. Interpolating at
    // column 10 also reads column 11, so the limit has to be 12.
    return {clampTo(box.left - kSlack, 0, ctx.srcWidth), clampTo(box.top - kSlack, 0, ctx.srcHeight),
            clampTo(box.right + kSlack, 0, ctx.srcWidth), clampTo(box.bottom + kSlack, 0, ctx.srcHeight)};
}

// The shift rounds down in either direction: halfway from 10 to 13 and halfway from 13 to 10 both
// give 11. The products fit an int for byte-sized values.
constexpr int between(int from, int to, int fraction) { return from + ((to - from) * fraction >> 16); }

// Each step rounds down, so the order matters: 0 and 2 above 1 and 1, at half a pixel both ways,
// give 0 here but would give 1 if taken across first.
constexpr int interpolated(int topLeft, int topRight, int bottomLeft, int bottomRight, int across, int down) {
    return between(between(topLeft, bottomLeft, down), between(topRight, bottomRight, down), across);
}

// Channels that are not interpolated are those of the pixel above and to the left.
void interpolate(const Corners& corners, const Positions& exact, PixelRun& run, Planes planes) {
    const int count = run.count;
    if (planes == Planes::All) {
        for (int i = 0; i < count; ++i) {
            run.set(i, corners.mixed(i, interpolated, exact.x[i] & 0xFFFF, exact.y[i] & 0xFFFF));
        }
        return;
    }
    // This replaces the whole run, so the interpolated luma has to be written after it.
    run = corners.topLeft;
    for (int i = 0; i < count; ++i) {
        run.channel[0][i] = int16_t(corners.mixed(i, interpolated, exact.x[i] & 0xFFFF, exact.y[i] & 0xFFFF).r);
    }
}

ZVEResult rotate(const Rotation& rotation, const Band& band, Planes interpolatedPlanes) {
    const EffectCtx& ctx = band.ctx;
    forEachRunOf(band.rect, [&](PixelRun& run) {
        const Positions exact = sourcesOf(rotation, ctx, run);
        const Positions from = exact.wholePixels(16, run.count);
        if (rotation.interpolates) {
            interpolate(Corners(band, from, run, interpolatedPlanes), exact, run, interpolatedPlanes);
        } else {
            gather(band, from, run);
        }
        writeRun(band.inPlace(), run);  // the source need not reach under the run
        // The fourth byte is taken from the whole-pixel position even when the colours are
        // interpolated.
        if (ctx.bytesPerSample[0] == 4) gatherFourthBytes(band, from, run);
    });
    return ZVE_OK;
}

}  // namespace

ZVEResult Rotation::prepare(EffectCtx& ctx) {
    double radians = 0, marginRadians = 0;
    if (ctx.effectId() == ZVE_EFFECT_Straighten) {
        const auto params = ctx.params<StraightenParams>();
        // Negated because the tables lead from the output back to the source.
        const int degrees = -clampTo(params.degrees, -360, 360);
        radians = radiansOf(degrees);
        marginRadians = radiansOf(withinHalfTurn(degrees));
        interpolates = params.interpolation != 0;
    } else {
        const auto params = ctx.params<RotateFillParams>();
        if (!std::isfinite(params.radians)) return ZVE_ERR_INVALID;
        radians = marginRadians = -params.radians;
        interpolates = params.interpolation != 0;
    }

    const int entries = std::max(ctx.srcWidth, ctx.srcHeight);
    ZVE_TRY(sines.allocate(entries));
    ZVE_TRY(cosines.allocate(entries));
    centreEntry = entries / 2;
    const Turn turn(ctx, radians);
    for (int i = 0; i < entries; ++i) {
        // Dividing by the enlargement here spares the kernels any scaling. With an enlargement of
        // 2 and a sine of 1, the offset 10 becomes 5 pixels, stored as 327680.
        sines[i] = toInt((i - centreEntry) * turn.sine * 65536 / turn.enlargement);
        cosines[i] = toInt((i - centreEntry) * turn.cosine * 65536 / turn.enlargement);
    }

    ctx.window = Window::radius(marginOf(ctx, Turn(ctx, marginRadians)));
    ctx.window.reachesAnywhere = true;
    ctx.sourceRectOf = sourceRectOf;
    return ZVE_OK;
}

ZVEResult Rotation::process(const Band& band) const {
    // Semi-planar chroma is copied from the upper left source sample; only the luma is
    // interpolated.
    return rotate(*this, band, band.ctx.is(kSemiPlanar) ? Planes::Luma : Planes::All);
}

ZVEResult Rotation::generic(const Band& band) const { return rotate(*this, band, Planes::All); }

static_assert(sizeof(StraightenParams) == 8 && sizeof(RotateFillParams) == 16);

constexpr Effect kStraighten{.id = ZVE_EFFECT_Straighten,
                             .params = kTakes<StraightenParams>,
                             .accepts = kAllButPacked422,
                             .setUp = prepare<Rotation>,
                             .routes = {kRoute<Rotation, &Rotation::process, kTrueColour | kSemiPlanar>},
                             .generic = runGeneric<Rotation>};

// Shares its state type with the effect above; `prepare` tells them apart by the effect's id, and
// takes radians here instead of whole degrees.
constexpr Effect kRotateFill{.id = ZVE_EFFECT_RotateFill,
                             .params = kTakes<RotateFillParams>,
                             .accepts = kAllButPacked422,
                             .setUp = prepare<Rotation>,
                             .routes = {kRoute<Rotation, &Rotation::process, kTrueColour | kNv21>}};

}  // namespace ozve::spatial
