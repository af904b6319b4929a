#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

using Tap = BilinearSampler::Tap;

// From the crop's extent on, counted from the edge of the texture and not of the crop, a texel is its own neighbour.
Tap tapAt(const AxisStretch& axis, int position) {
    const double exact = axis.inDoubles(position);
    const int first = toInt(exact);
    return {first, first + 1 < axis.extent ? first + 1 : first, exact - first};
}

// The two rows of the mask that a row of the band lies between, interpolated across: a value for each of its bytes.
// Several rows of the band lie between the same two.
class MaskRows {
public:
    ZVEResult allocate(const Band& band) {
        const int count = band.width() * PixelBytes(band.ctx).size;
        ZVE_TRY(upper_.allocate(count));
        return lower_.allocate(count);
    }

    void moveTo(const Band& band, const AxisStretch& across, const Tap& rows) {
        if (rows.first == upperRow_) return;
        if (rows.first == lowerRow_) {
            std::swap(upper_, lower_);
        } else {
            interpolate(band, across, rows.first, upper_.data());
        }
        interpolate(band, across, rows.second, lower_.data());
        upperRow_ = rows.first;
        lowerRow_ = rows.second;
    }

    const double* upper() const { return upper_.data(); }
    const double* lower() const { return lower_.data(); }

private:
    static void interpolate(const Band& band, const AxisStretch& across, int row, double* values) {
        const uint8_t* texels = band.ctx.resources[0].row(row);
        const PixelBytes bytes(band.ctx);
        const int channelOfByte[] = {bytes.red, 1, bytes.blue, 3};
        for (int x = band.rect.left; x < band.rect.right; ++x) {
            const auto [first, second, fraction] = tapAt(across, x);
            for (int byte = 0; byte < bytes.size; ++byte) {
                const uint8_t* channel = texels + channelOfByte[byte];
                *values++ = fraction * channel[4 * second] + (1 - fraction) * channel[4 * first];
            }
        }
    }

    Buffer<double> upper_, lower_;
    int upperRow_ = -1, lowerRow_ = -1;
};

// A row of the picture as it is when enlarged by a tenth from its bottom left corner.
void readZoomed(const Band& band, int y, uint8_t* zoomed) {
    const int height = band.ctx.srcHeight;
    const uint8_t* row = band.srcRow(std::min(toInt((y + 0.1 * height) / 1.1), height - 1));
    const PixelBytes bytes(band.ctx);
    for (int x = band.rect.left; x < band.rect.right; ++x, zoomed += bytes.size) {
        bytes.copy(zoomed, row + ((931 * x + 512) >> 10) * bytes.size);
    }
}

// A slightly enlarged picture seen through triangles, with fringes of colour at their edges.
struct GeometricTriangles {
    ZVEResult prepare(EffectCtx& ctx) { return ctx.resources.decode({embedded::GeometricTrianglesMask}); }

    ZVEResult process(const Band& band) const {
        const EffectCtx& ctx = band.ctx;
        const Axes axes(ctx, coverCrop(ctx.resources[0], ctx.srcWidth, ctx.srcHeight, Anchor::Top));
        const int pixelSize = PixelBytes(ctx).size, count = band.width() * pixelSize;
        MaskRows mask;
        Buffer<uint8_t> zoomedRow;
        ZVE_TRY(mask.allocate(band));
        ZVE_TRY(zoomedRow.allocate(count));

        for (int y = band.rect.top; y < band.rect.bottom; ++y) {
            const Tap rows = tapAt(axes.down, y);
            mask.moveTo(band, axes.across, rows);
            readZoomed(band, y, zoomedRow.data());

            const double *upper = mask.upper(), *lower = mask.lower(), down = rows.fraction;
            const uint8_t *zoomed = zoomedRow.data(), *source = band.srcRow(y) + band.rect.left * pixelSize;
            uint8_t* out = band.dstRow(y) + band.rect.left * pixelSize;
            for (int i = 0; i < count; ++i) {
                out[i] = uint8_t(alphaLayer255(zoomed[i], source[i], toByte(down * lower[i] + (1 - down) * upper[i])));
            }
        }
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGeometricTriangles =
    lookRow<GeometricTriangles>(ZVE_EFFECT_GeometricTriangles, GeometricTriangles_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(GeometricTriangles_RGB, layered::GeometricTriangles)
