#include <cmath>
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

static_assert(sizeof(FishEyeMagnifierParams) == 12);

struct Position {
    int x, y;
};

// The source positions of one run.
struct Sources {
    int x[PixelRun::kCapacity], y[PixelRun::kCapacity];
};

template <int kBytes>
void gatherPixels(const Band& band, const PixelRun& run, const Sources& from) {
    uint8_t* const* rows = band.src.plane[0];
    uint8_t* out = band.dstRow(run.y) + run.x * kBytes;
    for (int i = 0, count = run.count; i < count; ++i) {
        std::memcpy(out + i * kBytes, rows[from.y[i]] + from.x[i] * kBytes, kBytes);
    }
}

// A block takes the chroma from where its first pixel comes.
void gatherChroma(const Band& band, const PixelRun& run, const Sources& from, int plane) {
    const PlaneShape shape = planeShape(band.ctx, plane);
    uint8_t* out = band.dstRow(shape.rowOf(run.y), plane);
    for (int i = run.x & 1; i < run.count; i += 2) {
        out[shape.offsetOf(run.x + i)] = band.srcRow(shape.rowOf(from.y[i]), plane)[shape.offsetOf(from.x[i])];
    }
}

// Gives every pixel the samples at sourceOf(x, y), which must lie inside the picture.
template <class SourceOf>
ZVEResult movePixels(const Band& band, SourceOf sourceOf) {
    forEachRunOf(band.rect, [&](const PixelRun& run) {
        Sources from;
        for (int i = 0; i < run.count; ++i) {
            const Position source = sourceOf(run.x + i, run.y);
            from.x[i] = source.x;
            from.y[i] = source.y;
        }
        if (band.ctx.is(kAny24Bit)) return gatherPixels<3>(band, run, from);
        gatherPixels<1>(band, run, from);
        if (run.y % 2 != 0) return;
        gatherChroma(band, run, from, 1);
        gatherChroma(band, run, from, 2);
    });
    return ZVE_OK;
}

// A wide-angle lens: the middle swells, and the corners stay where they are.
struct FishEye {
    Position centre;
    Buffer<int> columnTerms, rowTerms;  // their sum is the scale, in 1024ths

    // `across` is half the picture's other side.
    static ZVEResult buildTerms(Buffer<int>& terms, int size, int across, float exponent) {
        ZVE_TRY(terms.allocate(size));
        const auto squared = [](int value) { return float(value) * float(value); };
        const float corner = std::max(squared(across) + squared(size / 2), 1.0f);
        for (int position = 0; position < size; ++position) {
            const float distance = (float(across * across) + squared(position - size / 2)) / corner;
            terms[position] = toInt(float(std::pow(double{distance}, double{exponent})) * 512.0);
        }
        return ZVE_OK;
    }

    Position sourceOf(int x, int y) const {
        const int scale = columnTerms[x] + rowTerms[y];
        return {centre.x + ((x - centre.x) * scale >> 10), centre.y + ((y - centre.y) * scale >> 10)};
    }

    // From the nearer edge out to the corners' circle. In a very small picture rounding can move a pixel further.
    int reach(const EffectCtx& ctx) const {
        int pixels = toInt(std::sqrt(double(centre.x * centre.x + centre.y * centre.y)) - std::min(centre.x, centre.y));
        for (int x = 0; x < ctx.srcWidth; ++x) {
            pixels = std::max(pixels, std::abs(sourceOf(x, centre.y).x - x));
        }
        for (int y = 0; y < ctx.srcHeight; ++y) {
            pixels = std::max(pixels, std::abs(sourceOf(centre.x, y).y - y));
        }
        return pixels;
    }

    ZVEResult prepare(EffectCtx& ctx) {
        const float exponent = std::min(float(ctx.params<FishEyeParams>().strength / 100.0), 1.5f);
        centre = {ctx.srcWidth / 2, ctx.srcHeight / 2};
        ZVE_TRY(buildTerms(columnTerms, ctx.srcWidth, centre.y, exponent));
        ZVE_TRY(buildTerms(rowTerms, ctx.srcHeight, centre.x, exponent));
        ctx.window = Window::radius(reach(ctx));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return movePixels(band, [this](int x, int y) { return sourceOf(x, y); });
    }
};

// A magnifying glass: twice the size at its centre, and almost none at its rim.
struct FishEyeMagnifier {
    Position centre;
    int radiusSquared;  // no pixel is further away than an int can say
    int perRadiusSquaredQ30;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<FishEyeMagnifierParams>();
        centre = {params.centreX, params.centreY};
        if (!isInside(ctx, centre.x, centre.y) || params.radius < 1) return ZVE_ERR_INVALID;
        radiusSquared = saturateToInt(int64_t{params.radius} * params.radius);
        perRadiusSquaredQ30 = (1 << 30) / radiusSquared;
        ctx.window = Window::radius(std::min(params.radius, std::max(ctx.srcWidth, ctx.srcHeight)));
        return ZVE_OK;
    }

    // In 32768ths. It rises at every other squared distance, and at the last.
    int scaleAt(int distance) const {
        const int step = std::min(distance == radiusSquared - 1 ? distance : distance & ~1, radiusSquared);
        const int rising = 16384 + int(uint64_t{uint32_t(perRadiusSquaredQ30 * step)} * 127 >> 23);
        return distance < radiusSquared ? rising : 32768;
    }

    ZVEResult process(const Band& band) const {
        return movePixels(band, [this](int x, int y) {
            const int across = x - centre.x, down = y - centre.y;
            const int scale = scaleAt(across * across + down * down);
            return Position{centre.x + (across * scale >> 15), centre.y + (down * scale >> 15)};
        });
    }
};

}  // namespace

constexpr Effect kFishEye = photoRow<FishEye>(ZVE_EFFECT_FishEye, FishEye_RGB24, FishEye_NV21, {kI420, FishEye_I420},
                                              kTakes<FishEyeParams>, kPhotoLayouts);

constexpr Effect kFishEyeMagnifier =
    photoRow<FishEyeMagnifier>(ZVE_EFFECT_FishEyeMagnifier, FishEyeMagnifier_RGB24, FishEyeMagnifier_NV21,
                               {kI420, FishEyeMagnifier_I420}, kTakes<FishEyeMagnifierParams>, kPhotoLayouts);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(FishEye_RGB24, multiformat::FishEye, kAny24Bit)
ZVE_DEFINE_FILTER(FishEye_NV21, multiformat::FishEye, kNv21)
ZVE_DEFINE_FILTER(FishEye_I420, multiformat::FishEye, kI420)

ZVE_DEFINE_FILTER(FishEyeMagnifier_RGB24, multiformat::FishEyeMagnifier, kAny24Bit)
ZVE_DEFINE_FILTER(FishEyeMagnifier_NV21, multiformat::FishEyeMagnifier, kNv21)
ZVE_DEFINE_FILTER(FishEyeMagnifier_I420, multiformat::FishEyeMagnifier, kI420)
