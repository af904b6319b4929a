#include "effects/setup/tables/curves.h"
#include "filters/looks/multiformat/kaleidoscope_geometry.h"

namespace ozve::multiformat {
namespace {

static_assert(sizeof(KaleidoScopeParams) == 20);

// A position between two samples.
struct Tap {
    int first, second;
    int fraction;
};

// Reads the source between its pixels. A position outside the picture takes the edge.
class SourceSampler {
public:
    explicit SourceSampler(const Band& band)
        : band_(band), chroma_(planeShape(band.ctx, band.ctx.is(kAnyRgb) ? 0 : 1)) {}

    // R, G, B; or Y with the chroma of the pixel at or before the position.
    Rgb at(int xQ10, int yQ10) const {
        const Tap across = tapAt(xQ10, band_.ctx.srcWidth), down = tapAt(yQ10, band_.ctx.srcHeight);
        const auto between = [&](int step, int byte) {
            const auto inRow = [&](int y) {
                const uint8_t* row = band_.srcRow(y) + byte;
                return row[across.first * step] * (1024 - across.fraction) +
                       row[across.second * step] * across.fraction;
            };
            return (inRow(down.first) * (1024 - down.fraction) + inRow(down.second) * down.fraction) >> 20;
        };
        if (band_.ctx.is(kRgb24)) return {between(3, 0), between(3, 1), between(3, 2)};
        if (band_.ctx.is(kBgr24)) return {between(3, 2), between(3, 1), between(3, 0)};
        const int row = chroma_.rowOf(down.first), offset = chroma_.offsetOf(across.first);
        return {between(1, 0), band_.srcRow(row, 1)[offset], band_.srcRow(row, 2)[offset]};
    }

private:
    static Tap tapAt(int positionQ10, int size) {
        const int inside = clampTo(positionQ10, 0, (size - 1) << 10);
        return {inside >> 10, std::min((inside >> 10) + 1, size - 1), inside & 1023};
    }

    const Band& band_;
    PlaneShape chroma_;
};

// The picture filled with mirror images of one triangle of it. The tile is cut first, so it works in place.
struct KaleidoScope {
    // Which triangles are darkened. Each mode needs one more version of the tile than the last.
    enum Mode : uint32_t { kPlain, kEveryOther, kAllButSource };

    // Of a run: each pixel's place among the tiles, and how far it is from there to the next column and the next row.
    struct Places {
        int index[PixelRun::kCapacity];
        int acrossQ15[PixelRun::kCapacity], downQ15[PixelRun::kCapacity];
    };

    KaleidoscopeGeometry geometry;
    Mode mode;
    Lut darken;
    Buffer<uint32_t> tiles;  // three samples to a word, as in colourOf; written afresh by every call

    int tileCount() const { return int(mode) + 1; }
    int tileSize() const { return geometry.rows() * geometry.columns(); }

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<KaleidoScopeParams>();
        ZVE_TRY(geometry.build(ctx, params));
        if (params.mode > kAllButSource) return ZVE_ERR_UNSUPPORTED;
        mode = Mode(params.mode);
        darken = stretchCurve(mode == kAllButSource ? 50 : 20, 255);
        ctx.window = {.marginRows = ctx.srcHeight, .marginColumns = ctx.srcWidth};
        return tiles.allocate(int64_t{geometry.rows()} * geometry.columns(), tileCount());
    }

    bool isDarkened(int tile, const KaleidoscopeGeometry::Origin& origin) const {
        switch (mode) {
        case kEveryOther: return origin.pointsDown == (tile == 0);
        case kAllButSource: return !(tile == 1 && origin.inLeftHalf) && !(tile == 2 && origin.inRightHalf);
        default: return false;
        }
    }

    // The source triangle lies in the right half of one tile and the left half of its neighbour.
    int tileFor(int periodAway, int periodAlong) const {
        const int ofSource = periodAway != 0 ? 0 : periodAlong == 0 ? 2 : periodAlong == -1 ? 1 : 0;
        return mode == kAllButSource ? ofSource : mode == kEveryOther ? (periodAway ^ periodAlong) & 1 : 0;
    }

    void cutTiles(const Band& band) {
        const SourceSampler source(band);
        const bool isRgb = band.ctx.is(kAnyRgb);
        for (int row = 0; row < geometry.rows(); ++row) {
            for (int column = 0; column < geometry.columns(); ++column) {
                const KaleidoscopeGeometry::Origin origin = geometry.originOf(column, row);
                const Rgb plain = source.at(origin.xQ10, origin.yQ10);
                const Rgb dark = isRgb ? darken(plain) : Rgb{darken[plain.r], plain.g, plain.b};
                for (int tile = 0; tile < tileCount(); ++tile) {
                    const Rgb pixel = isDarkened(tile, origin) ? dark : plain;
                    tiles[tile * tileSize() + row * geometry.columns() + column] =
                        pixel.r << 16 | pixel.g << 8 | pixel.b;
                }
            }
        }
    }

    // From the last row or column on, the one before it is taken.
    static int withinTile(int positionQ15, int size) {
        return positionQ15 >> 15 >= size - 1 ? std::max(size - 2, 0) << 15 : std::max(positionQ15, 0);
    }

    // The tile repeats along the triangle's edge, and is upside down in every other cell.
    Places locate(const PixelRun& run) const {
        Places places;
        const int rows = geometry.rows(), columns = geometry.columns();
        for (int i = 0; i < run.count; ++i) {
            const auto away = geometry.awayFromEdge(run.x + i, run.y), along = geometry.alongEdge(run.x + i, run.y);
            const bool isFlipped = (away.period ^ along.period) & 1;
            const int row = withinTile(isFlipped ? away.offset : (rows << 15) - away.offset, rows);
            const int column = withinTile((columns << 15) - along.offset, columns);
            places.index[i] = tileFor(away.period, along.period) * tileSize() + (row >> 15) * columns + (column >> 15);
            places.acrossQ15[i] = column & 32767;
            places.downQ15[i] = row & 32767;
        }
        return places;
    }

    // Chroma is not interpolated.
    template <bool kIsRgb>
    void sample(PixelRun& run, const Places& places) const {
        const int right = geometry.columns() > 1 ? 1 : 0, below = geometry.rows() > 1 ? geometry.columns() : 0;
        uint32_t corners[4][PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            const uint32_t* first = &tiles[places.index[i]];
            corners[0][i] = first[0];
            corners[1][i] = first[right];
            corners[2][i] = first[below];
            corners[3][i] = first[below + right];
        }
        const auto mix = [](Rgb from, Rgb to, int shareQ15) { return from + ((to - from) * shareQ15 >> 15); };
        for (int i = 0; i < run.count; ++i) {
            const Rgb nearest = colourOf(corners[0][i]);
            const Rgb upper = mix(nearest, colourOf(corners[1][i]), places.acrossQ15[i]);
            const Rgb lower = mix(colourOf(corners[2][i]), colourOf(corners[3][i]), places.acrossQ15[i]);
            const Rgb smooth = mix(upper, lower, places.downQ15[i]);
            run.set(i, kIsRgb ? smooth : Rgb{smooth.r, nearest.g, nearest.b});
        }
    }

    ZVEResult process(const Band& band) {
        if (band.rect != band.ctx.bounds()) return ZVE_ERR_UNSUPPORTED;
        cutTiles(band);
        forEachRunOf(band.rect, [&](PixelRun& run) {
            const Places places = locate(run);
            band.ctx.is(kAnyRgb) ? sample<true>(run, places) : sample<false>(run, places);
            writeRun(band, run, ChromaFrom::FirstPixel);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kKaleidoScope =
    photoRow<KaleidoScope>(ZVE_EFFECT_KaleidoScope, KaleidoScope_RGB24, KaleidoScope_NV21, {kI420, KaleidoScope_I420},
                           kTakes<KaleidoScopeParams>, kPhotoLayouts);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(KaleidoScope_RGB24, multiformat::KaleidoScope, kAny24Bit)
ZVE_DEFINE_FILTER(KaleidoScope_NV21, multiformat::KaleidoScope, kNv21)
ZVE_DEFINE_FILTER(KaleidoScope_I420, multiformat::KaleidoScope, kI420)
