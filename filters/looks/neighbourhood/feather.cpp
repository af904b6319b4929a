/*
 * Softens a one-channel mask with a recursive Gaussian. The setup step checks the caller's record,
 * limits the radius and derives the coefficients. Each band then smooths all rows of the image,
 * keeps the columns of its own rectangle in strips, smooths those down the full height and writes
 * only its own rows. The row pass must come first, because it fills the strips that the column
 * pass works on in place.
 */
#include <cmath>

#include "filters/looks/neighbourhood/family.h"
#include "filters/toolkit/look.h"

namespace ozve::neighbourhood {
namespace {

// Checked only where pointers take 4 bytes, because the struct holds a pointer and its size
// follows the platform.
static_assert(sizeof(void*) != 4 || sizeof(FeatherParams) == 8);

// One sample of each of several lines. Every output depends on the one before, so lines are smoothed side by side.
constexpr int kLines = 16;
using Samples = std::array<float, kLines>;

// A Gaussian as a third-order recursion, after Young and van Vliet: its cost does not depend on its width.
class RecursiveGaussian {
public:
    void build(float sigma) {
        // The square root needs sigma below about 3.7, which the switch at 2.5 ensures. Sigma is
        // radius / 2 + 1.5 here, so radius 1 gives 2.0 and takes the second fit, and radius 2
        // gives 2.5 and takes the first.
        const float q = sigma >= 2.5f ? float(0.98711 * sigma - 0.9633)
                                      : float(3.97156 - 4.14554 * float(std::sqrt(1 - 0.26891 * sigma)));
        const float q2 = q * q, q3 = q * q2;
        b0_ = float(2.44413 * q + 1.57825 + 1.4281 * q2 + 0.422205 * q3);
        b1_ = float(2.44413 * q + 2.85619 * q2 + 1.26661 * q3);
        b2_ = float(-(1.4281 * q2 + 1.26661 * q3));
        b3_ = float(0.422205 * q3);
        // The gain and the three feedback weights over b0 add up to 1, so a flat line keeps its
        // level.
        gain_ = 1 - (b3_ + (b1_ + b2_)) / b0_;
    }

    // The mean of the lines smoothed from one end and from the other, which is exactly symmetric.
    void smooth(Samples* lines, Samples* scratch, int length) const {
        // The reversed copy makes its first pass from the other end of the line. `scratch` needs
        // room for `length` entries and must not overlap `lines`.
        std::reverse_copy(lines, lines + length, scratch);
        for (Samples* samples : {lines, scratch}) {
            pass(samples, length, 1);
            pass(samples + length - 1, length, -1);
        }
        for (int i = 0; i < length; ++i) {
            for (int line = 0; line < kLines; ++line) {
                lines[i][line] = (lines[i][line] + scratch[length - 1 - i][line]) * 0.5f;
            }
        }
    }

private:
    void pass(Samples* first, int length, int direction) const {
        // The samples are floats like the coefficients, so a store could count as changing a
        // member; the local copy rules that out.
        const RecursiveGaussian k = *this;
        // The history starts as if the first sample had gone on for ever before the line, so a
        // flat border neither darkens nor brightens.
        Samples last = *first, second = last, third = last;
        for (int i = 0; i < length; ++i) {
            Samples& samples = first[i * direction];
            for (int line = 0; line < kLines; ++line) {
                const float past = k.b2_ * second[line] + k.b1_ * last[line] + k.b3_ * third[line];
                samples[line] = past / k.b0_ + k.gain_ * samples[line];
            }
            third = second;
            second = last;
            last = samples;
        }
    }

    float b0_, b1_, b2_, b3_, gain_;
};

// Softens the edges of a mask. Every pixel depends on the whole of it, whatever the call's rectangle.
struct FeatherMask {
    RecursiveGaussian gaussian;
    int radius;
    FeatherRecord* record;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<FeatherParams>();
        if (!params.record) return ZVE_ERR_INVALID;
        record = params.record;
        *record = {ctx.srcWidth, ctx.srcHeight, {}};

        // Limited while still unsigned, so that a huge value becomes 100 and not a negative int.
        radius = int(std::min<uint32_t>(params.radius, 100));
        gaussian.build(float(radius * 50 / 100.0 + 1.5));
        ctx.window = {.marginRows = ctx.srcHeight, .marginColumns = ctx.srcWidth, .reachesAnywhere = true};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        if (radius == 0) {
            copyPixels(band);
            return ZVE_OK;
        }
        // `scratch` serves the rows first and the columns later, so it takes the longer side.
        const int longest = std::max(band.ctx.srcWidth, band.ctx.srcHeight);
        Buffer<Samples> strips, lines, scratch;
        // The last strip may have unused lines that are smoothed all the same, and zeroing gives
        // them defined values. A width of 20 makes two strips, the second with 4 of its 16 lines
        // in use.
        ZVE_TRY(strips.allocateZeroed(divideRoundingUp(band.width(), kLines), band.ctx.srcHeight));
        ZVE_TRY(lines.allocate(band.ctx.srcWidth));
        ZVE_TRY(scratch.allocate(longest));
        smoothRows(band, lines.data(), scratch.data(), strips.data());
        smoothColumns(band, strips.data(), scratch.data());
        if (band.rect.top == 0) *record = {};
        return ZVE_OK;
    }

    // `strips` receives the rectangle's columns, kLines to a strip, each as high as the image.
    void smoothRows(const Band& band, Samples* lines, Samples* scratch, Samples* strips) const {
        const int width = band.ctx.srcWidth, height = band.ctx.srcHeight;
        for (int top = 0; top < height; top += kLines) {
            for (int line = 0; line < kLines; ++line) {
                const uint8_t* row = band.srcRow(std::min(top + line, height - 1));
                for (int x = 0; x < width; ++x) {
                    lines[x][line] = row[x];
                }
            }
            gaussian.smooth(lines, scratch, width);
            for (int column = 0; column < band.width(); ++column) {
                Samples* strip = strips + column / kLines * height;
                for (int y = top; y < std::min(top + kLines, height); ++y) {
                    strip[y][column % kLines] = lines[band.rect.left + column][y - top];
                }
            }
        }
    }

    void smoothColumns(const Band& band, Samples* strip, Samples* scratch) const {
        const MRect rect = band.rect;
        for (int left = rect.left; left < rect.right; left += kLines, strip += band.ctx.srcHeight) {
            gaussian.smooth(strip, scratch, band.ctx.srcHeight);
            for (int y = rect.top; y < rect.bottom; ++y) {
                const float* levels = strip[y].data();
                std::transform(levels, levels + std::min(kLines, rect.right - left), band.dstRow(y) + left,
                               toByte<float>);
            }
        }
    }
};

}  // namespace

constexpr Effect kFeather{.id = ZVE_EFFECT_Feather,
                          .params = kTakes<FeatherParams>,
                          .accepts = kGrey,
                          .setUp = prepare<FeatherMask>,
                          .routes = {{{kGrey, Feather}}}};

}  // namespace ozve::neighbourhood

extern "C" ZVEResult Feather(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    using namespace ozve;
    if (ctx && !ctx->is(kGrey)) return ZVE_ERR_INVALID;
    return runLook<neighbourhood::FeatherMask, kGrey>(ctx, rect, dst, src);
}
