/*
 * Turns places in the frame into mask texels and picture pixels for effects built from shards.
 * Places count from the band's top left corner, while the rows of pixels are addressed by picture
 * coordinates. `stretch` or `crop` must run before `touches`, which reads the mask positions they
 * work out.
 */
#include "filters/looks/geometric/shards.h"

namespace ozve::geometric {
namespace {

// One axis of a mask that is cropped to `shown` of its `size` texels.
AxisStretch croppedAxis(int span, int size, double shown) {
    return {0, span, toInt((size - shown) * 0.5), toInt(shown)};
}

// The offset is already in the position when that is held against the extent, so the far end is not interpolated.
BilinearSampler::Tap croppedTap(const AxisStretch& axis, int position, int shift) {
    const double exact = axis.inDoubles(position);
    const int whole = toInt(exact);
    return {shift + whole, shift + (whole + 1 < axis.extent ? whole + 1 : whole), exact - whole};
}

}  // namespace

FramePicture::FramePicture(const Band& band, const PlaneRows& rows)
    : rows_(rows.plane[0] + band.rect.top),
      left_(band.rect.left),
      firstColumn_(0),
      endColumn_(band.width()),
      height_(band.height()),
      bytesPerPixel_(int(band.ctx.bytesPerSample[0])),
      red_(band.ctx.is(kBgr24 | kBgra32) ? 2 : 0) {}

FramePicture FramePicture::atFullWidth(const Band& band) {
    FramePicture picture(band, band.src);
    // Place 0 stays at the band's left edge: with that edge at 100 in a picture 1000 wide, columns
    // run from -100 to 899.
    picture.firstColumn_ = -band.rect.left;
    picture.endColumn_ = band.ctx.srcWidth - band.rect.left;
    return picture;
}

ZVEResult ScratchImage::allocate(const Band& band) {
    const int bytesPerPixel = int(band.ctx.bytesPerSample[0]), pitch = band.width() * bytesPerPixel;
    ZVE_TRY(pixels_.allocate(pitch, band.height()));
    ZVE_TRY(rows_.allocate(band.height()));
    top_ = band.rect.top;
    for (int row = 0; row < band.height(); ++row) {
        // Moved back so that picture columns index the row directly: with the left edge at 100 and
        // 4 bytes per pixel, the pointer lies 400 bytes before the row, and only the band's
        // columns may be used.
        rows_[row] = rebase(&pixels_[row * pitch], -band.rect.left * bytesPerPixel);
    }
    return ZVE_OK;
}

ZVEResult Shards::stretch(const Band& band, const Texture& mask) {
    corner_ = {band.rect.left, band.rect.top};
    const AxisStretch across{0, band.width(), 0, mask.width}, down{0, band.height(), 0, mask.height};
    return sampler_.map(
        mask.width, mask.height, {0, 0, band.width(), band.height()}, [&](int x) { return across.inDoubles(x); },
        [&](int y) { return down.inDoubles(y); });
}

ZVEResult Shards::crop(const Band& band, const Texture& mask) {
    corner_ = {band.rect.left, band.rect.top};
    const double aspect = double(band.width()) / band.height(), maskAspect = double(mask.width) / mask.height;
    // At most one axis is cropped. A frame of 500 by 1000 on a mask of 1200 by 1200 has an aspect
    // of 0.5, so 600 columns are shown, with an offset of 300, and all 1200 rows.
    const AxisStretch across =
        croppedAxis(band.width(), mask.width, aspect < maskAspect ? aspect * mask.height : mask.width);
    const AxisStretch down =
        croppedAxis(band.height(), mask.height, aspect > maskAspect ? mask.width / aspect : mask.height);

    // Columns take their offset a second time: a narrow frame sees the masks' right end, not their middle.
    return sampler_.map(
        {0, 0, band.width(), band.height()}, [&](int x) { return croppedTap(across, x, across.offset); },
        [&](int y) { return croppedTap(down, y, 0); });
}

// False means that every texel the run would blend is 0 in this byte. True is only a maybe, as
// texels between the run's own positions count too. The run must hold at least one pixel.
bool Shards::touches(const PixelRun& run, const Texture& mask, Byte byte) const {
    const Place start = placeOf(run.x, run.y);
    const uint8_t* upper = mask.row(sampler_.row(start.y).first) + byte;
    const uint8_t* lower = mask.row(sampler_.row(start.y).second) + byte;
    const int last = sampler_.column(start.x + run.count - 1).second;
    for (int texel = sampler_.column(start.x).first; texel <= last; ++texel) {
        if (upper[texel * mask.bytesPerTexel] | lower[texel * mask.bytesPerTexel]) return true;
    }
    return false;
}

}  // namespace ozve::geometric
