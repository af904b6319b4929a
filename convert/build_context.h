// Everything that is decided about one converter. A code generator bakes it into a loop; the portable loop reads it
// as it runs.
#pragma once

#include <ozve/converters.h>

#include <array>

#include "convert/colour.h"
#include "convert/formats.h"

namespace ozve::convert {

// One pixel, in a 16.16 position or step.
inline constexpr int kUnitStep = 65536;

// Grey counts as YUV, and indexed as RGB.
enum class ConversionKind { YuvToYuv, YuvToRgb, RgbToRgb, RgbToYuv };

// The loops that take what no fixed routine does. They differ in speed, and in the bytes as each one's comment says.
// "First" and "last" are in source order: of a mirrored pair, the right pixel is the first.
enum class Driver {
    None,                // a fixed routine runs
    AnyToAny,            // single pixels; the last pixel of a group that is inside the strip gives its chroma
    AnyToAnyStretch,     // scales; the first pixel gives chroma, and a block shares its source chroma when enlarging
    AnyToAnyFix,         // does not scale; the first pixel gives chroma
    AnyToAny2x2,         // does not scale, or doubles; dithers; the left pixel of a group's first row gives chroma
    AnyToRgb2x2Stretch,  // scales by nearest neighbour; dithers; a block shares its source chroma when enlarging
    AnyToYuv4x4Stretch,  // scales by nearest neighbour; the first pixel gives chroma
};

// The bodies of Driver::AnyToAnyFix, which all give the same bytes.
enum class FixBody { General, PackedToRgb16, PackedToPlanes, PlanesToPlanes };

struct BlockSize {
    int width = 1;
    int height = 1;
};

}  // namespace ozve::convert

struct MPPBuildCtx {
    using Driver = ozve::convert::Driver;
    using Kind = ozve::convert::ConversionKind;

    MPPConverter conv{};
    // With the sizes that were asked for. Subsampling is never exchanged.
    ozve::convert::MPPFormatDesc srcDesc, dstDesc;
    Kind kind{};
    ozve::convert::Adjustments adjustments;

    bool noResize = false;     // both steps are one pixel
    bool exactDouble = false;  // both are half a pixel
    bool noShrink = false;     // before the aspect fit, neither was more than a pixel
    bool bilinear = false;     // luma, or every byte of an RGB pixel, is interpolated
    bool yuvTable = false;     // YUV to YUV through `levels`

    uint32_t strategy = 0;  // as far as the request allows what was asked for
    Driver driver = Driver::None;
    ozve::convert::FixBody fixBody = ozve::convert::FixBody::General;
    bool dualMultiply = false;  // Driver::AnyToAny2x2 uses RgbToYuv::fine

    // The routine is only ever given whole blocks of this size, on a grid that starts at pixel (0, 0) of the
    // destination planes. In the source such a block may well start half way through a chroma sample.
    ozve::convert::BlockSize block;

    ozve::convert::YuvToRgb yuvToRgb{};
    ozve::convert::YuvLevels levels{};
    std::array<uint32_t, 256> palette{};

    // Pixels are moved as they are, spare bits and all.
    bool copiesWholePixels() const { return srcDesc.isRgb(dstDesc.rgb) && !bilinear && dstDesc.rgb.bits != 24; }

    bool dithers() const {
        return conv.dither != 0 && kind == Kind::YuvToRgb &&
               (driver == Driver::AnyToAny2x2 || driver == Driver::AnyToRgb2x2Stretch);
    }

    // Along an axis on which source chroma is subsampled, both pixels of a block take the chroma of the first.
    bool blocksShareChroma() const {
        return noShrink && (driver == Driver::AnyToAnyStretch || driver == Driver::AnyToRgb2x2Stretch);
    }
};
