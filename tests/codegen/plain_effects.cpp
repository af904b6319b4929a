// The effects whose generated code differs from their built-in form by design, computed naively.
#include "effects/kernels/point/auto_exposure.h"
#include "effects/kernels/point/focal_white_black.h"
#include "effects/kernels/point/glow.h"
#include "effects/kernels/point/surface.h"
#include "effects/kernels/spatial/blur.h"
#include "effects/kernels/spatial/cartoon.h"
#include "effects/kernels/spatial/emboss.h"
#include "effects/kernels/spatial/oil_paint.h"
#include "effects/kernels/spatial/rotation.h"
#include "effects/kernels/spatial/sharpen.h"
#include "effects/kernels/spatial/sketch.h"
#include "tests/codegen/compiled_effects.h"

namespace ozve::test {
namespace {

// Moves each channel towards the largest by factor / 65536: 0 changes nothing, 65536 gives a grey,
// and a negative factor moves away from it. At 32768, (100, 200, 0) becomes (150, 200, 100).
Rgb pulled(Rgb p, int factor) { return clampBytes(p + ((grey(largest(p)) - p) * factor >> 16)); }
Rgb shifted(Rgb p, int change) { return clampBytes(p + grey(change)); }
// The weights add up to 255, not 256, so white weighs 65025 and has a luma of 254 once shifted
// down by 8.
int weighed(Rgb p) { return 76 * p.r + 150 * p.g + 29 * p.b; }

// On YUV only the first channel of a result counts, but for the effects that move pixels.
struct Plain {
    const EffectCtx& ctx;
    const Picture& source;
    int x, y;

    template <class Work>
    const Work& work() const {
        return *ctx.work.get<Work>();
    }

    Rgb sourceAt(int column, int row) const {
        return pixelAt(source, clampTo(column, 0, source.width() - 1), clampTo(row, 0, source.height() - 1));
    }
    Rgb at(int across = 0, int down = 0) const { return sourceAt(x + across, y + down); }
    int luma(Rgb p) const { return source.isRgb() ? weighed(p) >> 8 : p.r; }
    Rgb withLuma(int level) const { return shifted(at(), clampByte(level) - luma(at())); }

    Rgb sum(int reachAcross, int reachDown) const {
        Rgb total{};
        for (int down = -reachDown; down <= reachDown; ++down) {
            for (int across = -reachAcross; across <= reachAcross; ++across) {
                total = total + at(across, down);
            }
        }
        return total;
    }

    // Negates, pulls almost to grey, blends towards white the more the darker the negative is,
    // then sets blue full and pushes red and green away from it. For black, the negative 255 has
    // luma 254 and washes to 254; the last step adds -62864 >> 16, which is -1, and gives (253,
    // 253, 255).
    Rgb coldNegative() const {
        const Rgb p = pulled(grey(255) - at(), 62964);
        const Rgb washed = (p * luma(p) + grey((255 - luma(p)) * 256)) >> 8;
        return pulled({washed.r, washed.g, 255}, -62864);
    }

    Rgb focal() const {
        const auto& focal = work<point::FocalWhiteBlack>();
        const int distance = focal.circle.squaredDistance(x, y), outer = focal.circle.radiusSquared;
        if (distance < outer / 4) return at();
        // Distances are squared, so a quarter of the outer one is half the radius. A line that is
        // 0 there and 65535 at the rim is -21845 at the centre, hence the constant.
        return pulled(at(), distance >= outer ? 65536 : (distance * focal.slope >> 10) - 21845);
    }

    Rgb sharpen() const {
        // Nine times the pixel less its 3x3 sum, which holds the pixel too, is eight times the
        // pixel less its neighbours. A luma of 110 among 100s gives 990 - 910 = 80 and passes the
        // threshold; 105 gives 40 and stays as it is.
        const int detail = luma(at() * 9 - sum(1, 1));
        if (std::abs(detail) <= 48) return at();
        return withLuma(luma(at()) + (detail * work<spatial::Sharpen>().rowWeights[y] >> 8));
    }

    Rgb emboss() const {
        const auto& emboss = work<spatial::Emboss>();
        const int relief = clampByte(128 + luma(at() - at(emboss.depth, emboss.depth)));
        return emboss.isGrey ? grey(relief) : withLuma(relief);
    }

    Rgb sketch() const {
        const Rgb down = at(0, 1) - at(0, -1), across = at(1, 0) - at(-1, 0);
        const Rgb edge = perChannel([](int a, int b) { return std::max(std::abs(a), std::abs(b)); },
                                    down + across + at(1, 1) - at(-1, -1), down - across + at(-1, 1) - at(1, -1));
        const int strength = source.isRgb() ? (weighed(edge) + 128) >> 7 : 2 * edge.r;
        const int tone = work<spatial::Sketch>().tones[std::min(strength, 255)];
        return work<spatial::Sketch>().isGrey ? grey(tone) : withLuma(std::min(tone, luma(at())));
    }

    bool isPaper() const {
        const auto& cartoon = work<spatial::Cartoon>();
        const int around = luma(sum(cartoon.radius, cartoon.radius));
        // Compares with the mean of the window without dividing, by scaling the pixel's side by
        // the area. A luma of 55 or less is ink whatever surrounds it.
        return luma(at()) > 55 && (luma(at()) + cartoon.tolerance) * cartoon.area > around;
    }

    // The leader depends on the way here from the first column of the call.
    int commonest(int Rgb::*channel, int firstColumn) const {
        const int radius = work<spatial::OilPaint>().size;
        int counts[32] = {};
        const auto forEachLevel = [&](int column, auto visit) {
            for (int row = y - radius; row <= y + radius; ++row) {
                visit(sourceAt(column, row).*channel >> 3);
            }
        };
        // Leaves out the last column of the first window, since each step below adds its right
        // column before it drops the left one.
        for (int column = firstColumn - radius; column < firstColumn + radius; ++column) {
            forEachLevel(column, [&](int level) { ++counts[level]; });
        }
        int leader = int(std::ranges::max_element(counts) - counts);
        for (int column = firstColumn; column <= x; ++column) {
            forEachLevel(column + radius,
                         [&](int level) { leader = ++counts[level] > counts[leader] ? level : leader; });
            // Dropping a column holds no new vote, so the leader can outlast its majority until a
            // level that is being added passes it.
            forEachLevel(column - radius, [&](int level) { --counts[level]; });
        }
        return leader << 3;
    }

    Rgb mirror(bool inBlock) const {
        const auto reflected = [](int position, int count) {
            // With 8 columns, column 5 shows column 3 and column 4 is its own image. An odd count
            // rounds up, so 7 columns turn about column 4 as well.
            return std::min(position, (count + 1) / 2 * 2 - position);
        };
        const Rgb pixel = sourceAt(reflected(x, source.width()), y);
        if (!inBlock || !ctx.is(kThreePlanes) || planeShape(ctx, 1).shiftX == 0) return pixel;
        // Chroma is mirrored within its own half-width plane: at x = 5 of 8, luma comes from
        // column 3, but chroma from chroma column 2, not from the 1 that belongs to column 3.
        const Rgb chroma = sourceAt(2 * reflected(x / 2, source.width() / 2), y);
        return {pixel.r, chroma.g, chroma.b};
    }

    Rgb bilinear() const {
        const auto& turn = work<spatial::Rotation>();
        const int dx = turn.centreEntry + x - source.width() / 2, dy = turn.centreEntry + y - source.height() / 2;
        // A 16.16 fixed-point position turned about the centre. centreEntry is the table index of
        // offset 0, so offsets to the left of the centre or above it come before it.
        const int u = (source.width() / 2 << 16) + turn.cosines[dx] - turn.sines[dy];
        const int v = (source.height() / 2 << 16) + turn.cosines[dy] + turn.sines[dx];
        // Goes along the rows first, then between the two rows. Each step rounds down, so the
        // other order can give another level.
        const auto between = [](Rgb a, Rgb b, int exact) { return a + ((b - a) * (exact & 0xFFFF) >> 16); };
        const auto along = [&](int row) { return between(sourceAt(u >> 16, row), sourceAt((u >> 16) + 1, row), u); };
        return between(along(v >> 16), along((v >> 16) + 1), v);
    }

    std::optional<Rgb> onRgbOnly() const {
        const int level = luma(at());
        switch (ctx.effectId()) {
        case ZVE_EFFECT_Gray: return grey(level);
        case ZVE_EFFECT_GrayNegative: return grey(255 - level);
        case ZVE_EFFECT_MoonLight: return clampBytes(grey(std::max(level - 35, 0)) + Rgb{-24, 6, 34});
        case ZVE_EFFECT_HueSaturationClamp: return clampBytes(pulled(at(), 45875) - Rgb{10, 40, 80});
        case ZVE_EFFECT_LumaHueSaturation: return coldNegative();
        case ZVE_EFFECT_FocalWhiteBlack: return focal();
        case ZVE_EFFECT_AutoExposure: {
            const auto& exposure = work<point::AutoExposure>();
            return exposure.darkens ? at() * exposure.table[level] >> 8 : exposure.table(at());
        }
        case ZVE_EFFECT_Glow: {
            const auto& glow = work<point::Glow>();
            // Gains that add up to 256 leave the pixel as it is.
            return shifted(at(), level * (glow.columnGains[x] + glow.rowGains[y] - 256) >> 8);
        }
        case ZVE_EFFECT_Surface:
        case ZVE_EFFECT_Surface2: {
            const auto& [texture, shift] = work<point::Surface>();
            return withLuma(level + ((texture.row(y % texture.height)[x % texture.width] - 128) >> shift));
        }
        case ZVE_EFFECT_Emboss: return emboss();
        case ZVE_EFFECT_Cartoon: return isPaper() ? at() : withLuma(2 * (level - 117));
        case ZVE_EFFECT_Cartoon_Outline: return grey(isPaper() ? 255 : 0);
        default: return {};
        }
    }

    std::optional<Rgb> onRgbOrLuma(int firstColumn) const {
        switch (ctx.effectId()) {
        case ZVE_EFFECT_Sharpen: return sharpen();
        case ZVE_EFFECT_Sketch: return sketch();
        // An odd side of 5 reaches 2 each way, so the sum holds just the 5 pixels it is divided
        // by.
        case ZVE_EFFECT_Blur: return sum(work<spatial::Blur>().side / 2, 0) / work<spatial::Blur>().side;
        case ZVE_EFFECT_OilPaint:
            return Rgb{commonest(&Rgb::r, firstColumn), commonest(&Rgb::g, firstColumn),
                       commonest(&Rgb::b, firstColumn)};
        default: return source.isRgb() ? onRgbOnly() : std::nullopt;
        }
    }
};

}  // namespace

// Tries the plain forms in order. An effect with none gets builtIn back, so a comparison with the
// result then tests generated code against the built-in filter. Lookups, Mirror and interpolated
// Straighten return early with all three channels even on YUV, since they change or move chroma
// too.
Rgb plainPixel(const EffectCtx& ctx, const Picture& source, const Place& place, Rgb builtIn) {
    const Plain plain{ctx, source, place.x, place.y};
    // Each sample through the table of its channel, chroma too, whatever the built-in filter makes of YUV.
    if (const auto* lookup = ctx.work.get<LookupTables>()) return lookup->tables(plain.at());
    if (ctx.effectId() == ZVE_EFFECT_Mirror) return plain.mirror(place.inBlock);
    if (ctx.effectId() == ZVE_EFFECT_Straighten && plain.work<spatial::Rotation>().interpolates)
        return plain.bilinear();
    const Rgb result = plain.onRgbOrLuma(place.firstColumn).value_or(builtIn);
    return source.isRgb() ? result : Rgb{result.r, builtIn.g, builtIn.b};
}

}  // namespace ozve::test
