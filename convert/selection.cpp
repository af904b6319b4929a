/*
 * Matches a conversion request to the code that will run it, in two steps that share the build
 * context. chooseStrategy reduces the requested strategy to one the formats and geometry allow,
 * but only returns it, while selectRoutine reads ctx.strategy, so the caller has to store the
 * answer in between. selectRoutine then looks for a fixed routine, NEON before portable, and falls
 * back on a general driver when both searches return null. Driver, fix body, dual-multiply flag
 * and block size are settled in that order, because each may depend on those before it.
 */
#include "convert/selection.h"

namespace ozve::convert {
namespace {

constexpr ColourSpace kStudio = ColourSpace::Bt601Studio;
constexpr ColourSpace kFull = ColourSpace::Bt601Full;
constexpr uint32_t kTransverse = MPP_SWAP_AXES | MPP_MIRROR_X | MPP_FLIP_Y;

bool isUpright(const MPPBuildCtx& ctx) { return ctx.conv.geometry == 0; }
bool isSameShape(const MPPBuildCtx& ctx) { return ctx.noResize && isUpright(ctx); }
bool isUnadjusted(const MPPBuildCtx& ctx) { return ctx.adjustments == Adjustments{}; }
bool hasPackedSide(const MPPBuildCtx& ctx) { return ctx.conv.src.packed || ctx.conv.dst.packed; }
bool asksForNearest(const MPPBuildCtx& ctx) { return ctx.conv.interpolation == MPP_NEAREST; }

// The one of three routines that has the request's geometry, if any has.
MPPRoutine* byTurn(const MPPBuildCtx& ctx, MPPRoutine* upright, MPPRoutine* clockwise, MPPRoutine* anticlockwise) {
    // The geometry is compared as a whole, not bit by bit, so MPP_MIRROR_X alone gets null and the
    // request ends up with a driver.
    switch (ctx.conv.geometry) {
    case 0: return upright;
    case MPP_TURN_90: return clockwise;
    case MPP_TURN_270: return anticlockwise;
    default: return nullptr;
    }
}

bool isUprightOrQuarterTurn(const MPPBuildCtx& ctx) {
    return isUpright(ctx) || ctx.conv.geometry == MPP_TURN_90 || ctx.conv.geometry == MPP_TURN_270;
}

// A fixed routine knows one channel order, one colour space and no adjustments. Each is picked only for exactly that.

MPPRoutine* neonPlanarToRgb32(const MPPBuildCtx& ctx) {
    // A null entry means that no routine exists for that source at that kind of scaling.
    struct Choice {
        FormatClass source;
        MPPRoutine *sameSize, *nearest, *bilinear;
    };
    static constexpr Choice kChoices[] = {
        {kClassI420, I420toRGB32_BGR_Fast_NoResize_NEON_Shell, nullptr, I420toRGB32_BGR_Fast_BilNear_NEON_Shell},
        {kClassI422, I422HtoRGB32_BGR_Fast_NoResize_NEON_Shell, I422HtoRGB32_BGR_Fast_Nearest_NEON_Shell,
         I422HtoRGB32_BGR_Fast_BilNear_NEON_Shell},
        {kClassI440, I422VtoRGB32_BGR_Fast_NoResize_NEON_Shell, I422VtoRGB32_BGR_Fast_Nearest_NEON_Shell, nullptr},
        {kClassI444, I444toRGB32_BGR_Fast_NoResize_NEON_Shell, I444toRGB32_BGR_Fast_Nearest_NEON_Shell, nullptr},
        {kClassYuyv, YUYVtoRGB32_BGR_Fast_NoResize_NEON_Shell, nullptr, nullptr},
    };
    for (const Choice& choice : kChoices) {
        // A mirrored or turned request skips every row and so ends at the final null.
        if (!ctx.srcDesc.isYuv(choice.source, kStudio) || !isUpright(ctx)) continue;
        if (ctx.noResize) return choice.sameSize;
        // I420 scaled with MPP_NEAREST finds its row but a null entry there, so it gets no NEON
        // routine. An interpolation that is neither bilinear nor nearest gets null whatever the
        // row holds.
        return ctx.bilinear ? choice.bilinear : asksForNearest(ctx) ? choice.nearest : nullptr;
    }
    return nullptr;
}

// Whatever the channel order and the colour space.
MPPRoutine* neonNv21ToRgb16(const MPPBuildCtx& ctx) {
    // neonToRgb settles layout, colour space and adjustments before it calls this. allowsAligned
    // asks with only the class and the 16 bits known, so a match there can still end in a driver.
    if (!ctx.noResize) return nullptr;
    if (ctx.conv.dither == 1 && isUpright(ctx)) return NV21toRGB16_NoResize_Dither_NEON_Shell;
    // Dithering exists only upright: dither 1 with a mirror, like any other nonzero dither, stops
    // here instead of taking a routine that would leave the dither out.
    if (ctx.conv.dither != 0) return nullptr;
    switch (ctx.conv.geometry) {
    case 0: return NV21toRGB16_NoResize_NEON_Shell;
    case MPP_MIRROR_X: return NV21toRGB16_NoResize_HFlip_NEON_Shell;
    case MPP_TURN_90:
    case kTransverse: return NV21toRGB16_NoResize_R90_NEON_Shell;
    default: return nullptr;
    }
}

MPPRoutine* neonToRgb(const MPPBuildCtx& ctx) {
    const MPPFormatDesc& src = ctx.srcDesc;
    const MPPFormatDesc& dst = ctx.dstDesc;
    if (!isUnadjusted(ctx)) return nullptr;
    if (dst.isRgb(kRgbx32Layout)) return neonPlanarToRgb32(ctx);
    // This stands before the same-shape test below because the 16-bit routines include a mirrored
    // and a turned one, which that test would reject.
    if (dst.isRgb(kRgb565Layout) && src.isYuv(kClassNv21, kStudio)) return neonNv21ToRgb16(ctx);
    if (!dst.isRgb(kBgr24Layout) || !isSameShape(ctx)) return nullptr;
    if (src.isYuv(kClassNv12, kStudio)) return NV12toRGB24_NoResize_NEON_Shell;
    if (src.isYuv(kClassNv12, kFull)) return NV12toRGB24_NoResize_NEON_YCBCR_Shell;
    if (src.isYuv(kClassNv21, kFull)) return NV21toRGB24_NoResize_NEON_YCBCR_Shell;
    return nullptr;
}

MPPRoutine* neonFromRgb(const MPPBuildCtx& ctx) {
    const MPPFormatDesc& src = ctx.srcDesc;
    const MPPFormatDesc& dst = ctx.dstDesc;
    if (!isSameShape(ctx)) return nullptr;
    // The only match with a 32-bit source, so it has to come before the test that turns away all
    // but kBgr24Layout.
    if (src.isRgb(kRgbx32Layout) && dst.isYuv(kClassYuyv, kStudio)) return BGR32toYUYV_Fast_NoResize_NEON_Shell;
    if (!src.isRgb(kBgr24Layout)) return nullptr;
    if (dst.isYuv(kClassNv12, kStudio)) return RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV_Shell;
    if (dst.isYuv(kClassNv12, kFull)) return RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR_Shell;
    if (dst.isYuv(kClassNv21, kFull)) return RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR_Shell;
    return nullptr;
}

// Shared by allowsAligned and neonRoutine, so that the strategy is granted on the same condition
// on which the routine is picked.
bool mirrorsNv21(const MPPBuildCtx& ctx) {
    return ctx.srcDesc.cls == kClassNv21 && ctx.dstDesc.cls == kClassNv21 && ctx.noResize &&
           ctx.conv.geometry == MPP_MIRROR_X;
}

// The adapter that MPP_STRATEGY_ALIGNED would take.
MPPRoutine* neonRoutine(const MPPBuildCtx& ctx) {
    // allowsAligned calls this before a strategy has been chosen, so nothing below may read
    // ctx.strategy.
    if (ctx.conv.mode != MPP_MODE_NEON) return nullptr;
    if (ctx.kind == ConversionKind::YuvToRgb) return neonToRgb(ctx);
    if (ctx.kind == ConversionKind::RgbToYuv) return neonFromRgb(ctx);
    return mirrorsNv21(ctx) ? NV21toNV21_NoResize_HFlip_NEON_Shell : nullptr;
}

MPPRoutine* ditheringRoutine(const MPPBuildCtx& ctx) {
    const MPPFormatDesc& src = ctx.srcDesc;
    const MPPFormatDesc& dst = ctx.dstDesc;
    if (ctx.conv.dither != 1 || !isUpright(ctx) || !isUnadjusted(ctx)) return nullptr;
    if (!ctx.noResize && !asksForNearest(ctx)) return nullptr;
    if (src.isYuv(kClassI420, kStudio) && dst.isRgb(kRgb565Layout))
        return ctx.noResize ? MC_I420_RGB565_NoResample : MC_I420_RGB565;
    // One routine serves both pairings. The crossed ones, such as kBgr24Layout to kBgr565Layout,
    // get null.
    if ((src.isRgb(kBgr24Layout) && dst.isRgb(kRgb565Layout)) || (src.isRgb(kRgb24Layout) && dst.isRgb(kBgr565Layout)))
        return ctx.noResize ? MC_RGB888_RGB565__Dither4X4_NoResample : MC_RGB888_RGB565__Dither4X4;
    return nullptr;
}

MPPRoutine* interleavingRoutine(const MPPBuildCtx& ctx) {
    // These routines only rearrange and resample, so a request with a yuvTable, which changes
    // sample values, cannot use them.
    if (ctx.srcDesc.cls != kClassI420 || ctx.yuvTable) return nullptr;
    if (ctx.dstDesc.cls == kClassNv21) return isSameShape(ctx) ? MC_I420_NV21_NoResampleRotate : nullptr;
    if (ctx.dstDesc.cls != kClassNv12) return nullptr;
    if (isSameShape(ctx)) return MC_I420_NV12_NoResample;
    // Reached when the request scales or turns. A quarter turn without scaling therefore also
    // takes a Resample routine, for example MC_I420_NV12_Resample_90.
    return byTurn(ctx, MC_I420_NV12_Resample, MC_I420_NV12_Resample_90, MC_I420_NV12_Resample_270);
}

MPPRoutine* portableRoutine(const MPPBuildCtx& ctx) {
    // Tested ahead of the strategy, so this routine is taken even under MPP_STRATEGY_PIXELS.
    if (ctx.srcDesc.isYuv(kClassYyuv, kFull) && ctx.dstDesc.isRgb(kRgb565Layout) && isSameShape(ctx) &&
        isUnadjusted(ctx))
        return MC_YYUV_RGB565_NoResample;
    if (ctx.strategy == MPP_STRATEGY_I420_BILINEAR)
        return byTurn(ctx, MC_I420_Bilinear, MC_I420_Bilinear_90, MC_I420_Bilinear_270);
    if (ctx.strategy != MPP_STRATEGY_ALIGNED) return nullptr;
    return ctx.dstDesc.isRgb() ? ditheringRoutine(ctx) : interleavingRoutine(ctx);
}

// The order of the tests matters, as each assumes that the earlier ones did not return. A false
// result makes chooseStrategy fall back on MPP_STRATEGY_BLOCKS.
bool allowsAligned(const MPPBuildCtx& ctx) {
    const FormatClass src = ctx.srcDesc.cls;
    const FormatClass dst = ctx.dstDesc.cls;
    if (isSemiPlanar420(dst) && ctx.conv.src.bits == 24 && isSameShape(ctx)) return true;
    // Bilinear scaling gets the aligned strategy only through a fixed NEON routine; without one it
    // goes to the block drivers.
    if (ctx.bilinear) return neonRoutine(ctx) != nullptr;
    if (hasPackedSide(ctx) && !ctx.noResize) return false;
    if (dst == kClassNv12 && src == kClassI420) return isUprightOrQuarterTurn(ctx);
    if (dst == kClassNv12 && ctx.srcDesc.isRgb()) {
        const auto& field = ctx.srcDesc.rgb.field;
        // Positions are bit offsets in the pixel. Red at 16 with green at 8 leads to
        // MPP_STRATEGY_BLOCKS, any other order to the aligned loops. Same-shape 24-bit sources
        // have already returned true above.
        const bool isBlueFirst = field[RgbLayout::kRed].position == 16 && field[RgbLayout::kGreen].position == 8;
        return !isBlueFirst;
    }
    if (!isSemiPlanar420(src) || dst == kClassI420 || (ctx.conv.dst.bits == 24 && isSameShape(ctx))) return true;
    // What remains is a semi-planar 4:2:0 source. NV12 to a 16-bit destination ends here as false,
    // while NV21 passes if it is only mirrored or has a 16-bit routine for its geometry.
    return src == kClassNv21 && (mirrorsNv21(ctx) || (ctx.conv.dst.bits == 16 && neonNv21ToRgb16(ctx)));
}

// Whether the blocks of the destination's grid start on the corners of doubled source pixels.
bool doublesOnTheGrid(const MPPConverter& conv) {
    // A mirrored image starts at its far edge, so doubled pixels are counted from there: origin 2
    // and width 8 give 10, which is even and fits. With an odd start, each 2x2 block would
    // straddle two source pixels.
    const int firstColumn = conv.dstOriginX + (conv.mirrorX ? conv.dstWidth : 0);
    const int firstRow = conv.dstOriginY + (conv.flipY ? conv.dstHeight : 0);
    return firstColumn % 2 == 0 && firstRow % 2 == 0;
}

Driver alignedDriverWithoutScaling(const MPPBuildCtx& ctx) {
    // Only semi-planar destinations are affected: I420 to 16-bit RGB stays with AnyToAny2x2 when
    // turned, but 32-bit RGB to NV12 moves to AnyToAnyFix.
    const bool turnsIntoPairs = isSemiPlanar420(ctx.dstDesc.cls) && !isUpright(ctx);
    const bool hasSemiPlanar422 = isSemiPlanar422(ctx.srcDesc.cls) || isSemiPlanar422(ctx.dstDesc.cls);
    if (hasPackedSide(ctx) || ctx.kind == ConversionKind::YuvToYuv || turnsIntoPairs || hasSemiPlanar422)
        return Driver::AnyToAnyFix;
    return Driver::AnyToAny2x2;
}

Driver alignedDriverWithScaling(const MPPBuildCtx& ctx) {
    // The aligned loops that scale take chroma samples to be adjacent bytes.
    if (isSemiPlanar(ctx.srcDesc.cls) || isSemiPlanar(ctx.dstDesc.cls)) return Driver::AnyToAnyStretch;
    if (!ctx.dstDesc.isRgb()) return Driver::AnyToYuv4x4Stretch;
    const bool doubles = ctx.kind == ConversionKind::YuvToRgb && ctx.exactDouble && ctx.conv.dst.bits == 16;
    return doubles && doublesOnTheGrid(ctx.conv) ? Driver::AnyToAny2x2 : Driver::AnyToRgb2x2Stretch;
}

Driver chooseDriver(const MPPBuildCtx& ctx) {
    switch (ctx.strategy) {
    case MPP_STRATEGY_ALIGNED: return ctx.noResize ? alignedDriverWithoutScaling(ctx) : alignedDriverWithScaling(ctx);
    case MPP_STRATEGY_BLOCKS: return ctx.noResize ? Driver::AnyToAnyFix : Driver::AnyToAnyStretch;
    // Pixel by pixel, which works for every format and geometry and so also catches a strategy
    // that found no fixed routine.
    default: return Driver::AnyToAny;
    }
}

// The special bodies store several samples at once, which takes planes of adjacent bytes.
FixBody chooseFixBody(const MPPBuildCtx& ctx) {
    const FormatClass src = ctx.srcDesc.cls;
    // A fixed routine has set the driver to None and so gets General here, as does the blocks
    // strategy even though it shares this driver.
    if (ctx.driver != Driver::AnyToAnyFix || ctx.strategy != MPP_STRATEGY_ALIGNED) return FixBody::General;
    if (alternatesLumaAndChroma(src) && ctx.dstDesc.rgb.bits == 16) return FixBody::PackedToRgb16;
    if (!isFullyPlanar(ctx.dstDesc.cls)) return FixBody::General;
    if (alternatesLumaAndChroma(src)) return FixBody::PackedToPlanes;
    return isFullyPlanar(src) ? FixBody::PlanesToPlanes : FixBody::General;
}

// So does the body with dual multiplies, and it only stores from left to right.
bool usesDualMultiply(const MPPBuildCtx& ctx) {
    const MPPConverter& conv = ctx.conv;
    // A flip is allowed, since it changes the order of the rows but not the direction within one.
    return ctx.driver == Driver::AnyToAny2x2 && ctx.kind == ConversionKind::RgbToYuv &&
           conv.mode == MPP_MODE_DUAL_MULTIPLY && !conv.swapAxes && !conv.mirrorX && !isSemiPlanar(ctx.dstDesc.cls);
}

BlockSize blockSizeOf(const MPPBuildCtx& ctx) {
    // Tested before the driver, whose own answer for AnyToAny2x2 would be a narrower block.
    if (ctx.dualMultiply) return {4, 2};
    if (ctx.fixBody == FixBody::PackedToPlanes || ctx.fixBody == FixBody::PlanesToPlanes) return {4, 4};
    switch (ctx.driver) {
    case Driver::None: return ctx.conv.isNeonShell && !ctx.dstDesc.isRgb() ? BlockSize{2, 2} : BlockSize{1, 1};
    case Driver::AnyToAny: return {1, 1};
    // Doubling turns a 2x2 source block into 4x4 destination pixels. Unless the handle is split,
    // interiorOf trims the rectangle to whole blocks of this size: columns 0 to 10 leave 0 to 8
    // for the main converter and the last two for the border one.
    case Driver::AnyToAny2x2: return ctx.exactDouble ? BlockSize{4, 4} : BlockSize{2, 2};
    case Driver::AnyToYuv4x4Stretch: return {4, 4};
    default: return {2, 2};
    }
}

}  // namespace

uint32_t chooseStrategy(const MPPBuildCtx& ctx, uint32_t requested) {
    const FormatClass src = ctx.srcDesc.cls;
    const FormatClass dst = ctx.dstDesc.cls;
    // Relies on the numeric order of the constants, with MPP_STRATEGY_BLOCKS lowest and
    // MPP_STRATEGY_I420_BILINEAR highest. A value outside that range is not an error but gets the
    // pixel strategy.
    if (requested < MPP_STRATEGY_BLOCKS || requested > MPP_STRATEGY_I420_BILINEAR) return MPP_STRATEGY_PIXELS;
    if (hasUnusualSubsampling(src) || hasUnusualSubsampling(dst) || ctx.srcDesc.isIndexed()) return MPP_STRATEGY_PIXELS;
    if (requested == MPP_STRATEGY_BLOCKS) return MPP_STRATEGY_BLOCKS;
    // A request that fails this test is treated as one for the aligned strategy. Bilinear I420 to
    // I420 with a mirror, for instance, has no NEON routine in allowsAligned and ends as
    // MPP_STRATEGY_BLOCKS.
    if (requested == MPP_STRATEGY_I420_BILINEAR && ctx.bilinear && src == kClassI420 && dst == kClassI420 &&
        isUprightOrQuarterTurn(ctx) && !ctx.yuvTable)
        return MPP_STRATEGY_I420_BILINEAR;
    return allowsAligned(ctx) ? MPP_STRATEGY_ALIGNED : MPP_STRATEGY_BLOCKS;
}

void selectRoutine(MPPBuildCtx& ctx) {
    // The aspect fit may have left nothing to scale; and the aligned loops that do not scale only move samples.
    if (ctx.noResize && ctx.strategy == MPP_STRATEGY_I420_BILINEAR) ctx.strategy = MPP_STRATEGY_ALIGNED;
    // Has to follow the line above, which can itself produce MPP_STRATEGY_ALIGNED.
    if (ctx.noResize && ctx.strategy == MPP_STRATEGY_ALIGNED && ctx.yuvTable) ctx.strategy = MPP_STRATEGY_BLOCKS;

    MPPConverter& conv = ctx.conv;
    MPPRoutine* const neon = ctx.strategy == MPP_STRATEGY_ALIGNED ? neonRoutine(ctx) : nullptr;
    // Null is a valid result: MPPRunStrip then runs the portable loop with the driver chosen
    // below.
    conv.convert = neon ? neon : portableRoutine(ctx);
    // Set before blockSizeOf, which reads it. alignedInterior also uses it to choose between NEON
    // and word-sized blocks.
    conv.isNeonShell = neon != nullptr;
    conv.isFixedRoutine = conv.convert != nullptr;

    ctx.driver = conv.isFixedRoutine ? Driver::None : chooseDriver(ctx);
    ctx.fixBody = chooseFixBody(ctx);
    ctx.dualMultiply = usesDualMultiply(ctx);
    ctx.block = blockSizeOf(ctx);
}

}  // namespace ozve::convert
