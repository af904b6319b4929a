// Any conversion, between images that lie anywhere in their planes.
#include <ozve/postprocess.h>

#include "fuzz/input.h"

namespace ozve::fuzz {
namespace {

// Another code that is stored in as many bytes.
MPixelFormat variantOf(Input& input, const Picture& picture, bool isSource) {
    const MPixelFormat format = picture.format();
    // Images other than RGB get one of four values in the colour space bits. Of the variants
    // below, only those of YUYV keep it.
    const MPixelFormat space = picture.isRgb() ? 0 : input.byte() % 4 * MPF_BT601_FULL;
    if (!input.flag()) return format | space;
    switch (format) {
    case MPF_YUYV:
        return input.oneOf<MPixelFormat>({0x50000110, 0x50000210, 0x50000510, 0x50000610, 0x70000008}) | space;
    case MPF_RGB24: return input.oneOf<MPixelFormat>({0x50000000, 0x50000200, 0x50000400, 0x50000600});
    case MPF_RGBX32: return 0x70000009;
    // Indexed pixels need no more bytes than grey ones, so they fit the same plane. They are
    // offered only as a source, since only the source is given a palette.
    case MPF_GREY8: return isSource ? input.oneOf<MPixelFormat>({MPF_INDEXED1, MPF_INDEXED4, MPF_INDEXED8}) : format;
    case MPF_I444:
    // Adds the bits by which the two I420 codes differ.
    case MPF_I422: return format | (MPF_I420 ^ MPF_I420_VARIANT);
    default: return format;
    }
}

}  // namespace

void run(Input& input) {
    // 256 entries, so that every 8-bit index has one.
    static const std::vector<uint32_t> palette(256, 0x123456);
    const Picture src = input.picture(input.oneOf(kFormats)), dst = input.picture(input.oneOf(kFormats));
    // Half the time 0, otherwise any pixel, so at least one column and row remain after the
    // origin.
    const auto origin = [&](int size) { return input.flag() ? input.between(0, size - 1) : 0; };

    MPPParams params{.srcX = origin(src.width()),
                     .srcY = origin(src.height()),
                     .dstX = origin(dst.width()),
                     .dstY = origin(dst.height())};
    for (uint32_t* word :
         {&params.interpolation, &params.geometry, &params.mode, &params.aspectFit, &params.dither, &params.alpha}) {
        *word = uint32_t(input.word());
    }
    params.strategy = input.flag() ? uint32_t{MPP_STRATEGY_SPLIT} : uint32_t(input.word());
    if (input.flag()) {
        params.brightness = input.word();
        params.contrast = input.word();
        params.saturation = input.word();
    }

    // The size is what remains beyond the origin: 20 pixels wide with srcX 5 leaves 15.
    const MPPImageFormat from{variantOf(input, src, true), src.width() - params.srcX, src.height() - params.srcY,
                              palette.data()};
    const MPPImageFormat to{variantOf(input, dst, false), dst.width() - params.dstX, dst.height() - params.dstY};
    MPPHandle handle = nullptr;
    // Many combinations are refused, and then there is no handle to destroy.
    if (MPPCreate(&to, &from, &params, &handle) != ZVE_OK) return;

    const PlaneSet out = dst.planesAt(), in = src.planesAt();
    // Drawn from the whole picture rather than from what lies beyond the origin, so it can reach
    // past the size given to MPPCreate.
    MRect rect = input.rect(dst.width(), dst.height()), needed{};
    (void)MPProcess(handle, out.plane, nullptr, out.pitch, in.plane, in.pitch);
    (void)MPProcess(handle, out.plane, &rect, out.pitch, in.plane, in.pitch);
    (void)MPPAlign(handle, &rect, &needed);
    // The first MPPAlign began with a destination rectangle and an empty `needed`. Now the source
    // rectangle is filled and the other is empty.
    needed = input.rect(src.width(), src.height());
    (void)MPPAlign(handle, &(rect = {}), &needed);
    MPPDestroy(handle);
}

}  // namespace ozve::fuzz
