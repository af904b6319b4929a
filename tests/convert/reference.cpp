/*
 * Works out, one pixel at a time, what the conversion described by an MPPBuildCtx writes, down to
 * the rounding of the individual routine. A Model is chosen from the driver, or from a table when
 * the driver is None, and says how to sample, convert, place chroma and dither. Reference then
 * walks the strip in source orientation, samples and converts each pixel, and stores it at its
 * turned or mirrored place. Dithering uses the same steps but visits the pixels in blocks, because
 * each result depends on the one before it in its chain. The order of visits also decides which
 * pixel gives a group its chroma.
 */
#include "tests/convert/reference.h"

#include <algorithm>
#include <map>

namespace ozve::convert {
namespace {

// Order matters: interpolates() takes everything from Bilinear onwards as interpolating.
enum class Sampling { Nearest, NearestWithValidRect, Bilinear, BilinearFine, Bilinear7Bits };
enum class Formula { Loops, NeonStudio, NeonFull, NeonYuyv, Yyuv };
// Which pixel of a subsampled group supplies the stored chroma. First and Last refer to the order
// of visits, not to the position in the picture.
enum class Site { First, Last, LeftOfFirstRow, LastOfFirstRow };
// Which pixels hand their rounding error on to each other; chainOf turns this into a key.
enum class Dither { None, RowPairs, EvenAndOddRows, AllBlocks, Lanes };

// The defaults describe a plain loop: nearest pixel, chroma from the first visitor, no dithering.
struct Model {
    Formula formula = Formula::Loops;
    Sampling sampling = Sampling::Nearest;
    Site site = Site::First;
    Dither dither = Dither::None;
    // Both pixels of a pair take the chroma found for the first, along each axis where the source
    // is subsampled.
    bool sharesChroma = false;
    // Side of the square that receives one dithered colour. Without dithering it has no effect,
    // since sampling each pixel already repeats the source.
    int magnification = 1;
};

// Keyed by the routine's address. modelOf looks routines up with at(), which throws for one that
// is not listed, so a routine used without a driver needs an entry here.
const std::map<MPPRoutine*, Model>& fixedModels() {
    using enum Formula;
    const Model bilinearI420 = {.sampling = Sampling::BilinearFine, .site = Site::Last};
    static const std::map<MPPRoutine*, Model> models = {
        {MC_I420_Bilinear, bilinearI420},
        {MC_I420_Bilinear_90, bilinearI420},
        {MC_I420_Bilinear_270, bilinearI420},
        {MC_I420_NV12_Resample, {.site = Site::Last}},
        {MC_I420_NV12_Resample_90, {.site = Site::Last}},
        {MC_I420_NV12_Resample_270, {.site = Site::Last}},
        {MC_I420_NV12_NoResample, {}},
        {MC_I420_NV21_NoResampleRotate, {}},
        {MC_I420_RGB565, {.sampling = Sampling::NearestWithValidRect, .dither = Dither::EvenAndOddRows}},
        {MC_I420_RGB565_NoResample, {.dither = Dither::EvenAndOddRows}},
        {MC_RGB888_RGB565__Dither4X4, {.sampling = Sampling::NearestWithValidRect, .dither = Dither::AllBlocks}},
        {MC_RGB888_RGB565__Dither4X4_NoResample, {.dither = Dither::AllBlocks}},
        {MC_YYUV_RGB565_NoResample, {Yyuv}},
        {I420toRGB32_BGR_Fast_NoResize_NEON_Shell, {NeonStudio}},
        {I422HtoRGB32_BGR_Fast_NoResize_NEON_Shell, {NeonStudio}},
        {I422VtoRGB32_BGR_Fast_NoResize_NEON_Shell, {NeonStudio}},
        {I444toRGB32_BGR_Fast_NoResize_NEON_Shell, {NeonStudio}},
        {I422HtoRGB32_BGR_Fast_Nearest_NEON_Shell, {NeonStudio}},
        {I422VtoRGB32_BGR_Fast_Nearest_NEON_Shell, {NeonStudio}},
        {I444toRGB32_BGR_Fast_Nearest_NEON_Shell, {NeonStudio}},
        {I420toRGB32_BGR_Fast_BilNear_NEON_Shell, {NeonStudio, Sampling::Bilinear7Bits}},
        {I422HtoRGB32_BGR_Fast_BilNear_NEON_Shell, {NeonStudio, Sampling::Bilinear7Bits}},
        {I422VtoRGB32_BGR_Fast_BilNear_NEON_Shell, {NeonStudio, Sampling::Bilinear7Bits}},
        {I444toRGB32_BGR_Fast_BilNear_NEON_Shell, {NeonStudio, Sampling::Bilinear7Bits}},
        {NV21toRGB16_NoResize_NEON_Shell, {NeonStudio}},
        {NV21toRGB16_NoResize_Dither_NEON_Shell, {.formula = NeonStudio, .dither = Dither::Lanes}},
        {NV21toRGB16_NoResize_HFlip_NEON_Shell, {NeonStudio}},
        {NV21toRGB16_NoResize_R90_NEON_Shell, {NeonStudio}},
        {NV12toRGB24_NoResize_NEON_Shell, {NeonStudio}},
        {NV12toRGB24_NoResize_NEON_YCBCR_Shell, {NeonFull}},
        {NV21toRGB24_NoResize_NEON_YCBCR_Shell, {NeonFull}},
        {RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV_Shell, {.formula = NeonStudio, .site = Site::LastOfFirstRow}},
        {RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR_Shell, {.formula = NeonFull, .site = Site::LastOfFirstRow}},
        {RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR_Shell, {.formula = NeonFull, .site = Site::LastOfFirstRow}},
        {BGR32toYUYV_Fast_NoResize_NEON_Shell, {.formula = NeonYuyv, .site = Site::LastOfFirstRow}},
        {YUYVtoRGB32_BGR_Fast_NoResize_NEON_Shell, {NeonStudio}},
        {NV21toNV21_NoResize_HFlip_NEON_Shell, {}},
    };
    return models;
}

// Only the 2 by 2 drivers take up the row-pair dither, and only for a source that is not RGB.
// Drivers not named in the switch get the default Model.
Model modelOf(const MPPBuildCtx& ctx) {
    const Sampling sampling = ctx.bilinear ? Sampling::Bilinear : Sampling::Nearest;
    const Dither dither = ctx.conv.dither && !ctx.srcDesc.isRgb() ? Dither::RowPairs : Dither::None;
    switch (ctx.driver) {
    case Driver::AnyToAny: return {.sampling = sampling, .site = Site::Last};
    case Driver::AnyToAnyStretch: return {.sampling = sampling, .sharesChroma = ctx.noShrink};
    case Driver::AnyToAny2x2:
        return {.site = Site::LeftOfFirstRow, .dither = dither, .magnification = ctx.noResize ? 1 : 2};
    case Driver::AnyToRgb2x2Stretch: return {.dither = dither, .sharesChroma = ctx.noShrink};
    case Driver::None: return fixedModels().at(ctx.conv.convert);
    default: return {};
    }
}

int limited(int level) { return std::clamp(level, 0, 255); }

// With the words of a colour table, only wide enough never to wrap.
Colour throughTableWords(const YuvToRgb& k, const Format& dst, int y, int u, int v) {
    // True for 16-bit pixels whose green has other than five bits, such as RGB565.
    const bool hasNarrowGreenSection = dst.layout.size() == 16 && std::ranges::count(dst.layout, 'g') != 5;
    // The bias is taken off green again exactly, but it also sits in the low half of vWord, where
    // it can change the carry into red. Hence the choice of bias matters to more than green.
    const int64_t greenBias = hasNarrowGreenSection ? 288 << 2 : 512;
    const int64_t greenOfU = (k.uToGreen * u) >> 12;
    const int64_t greenOfV = (k.greenOffset + (greenBias << 16) + k.vToGreen * v) >> 12;
    const int64_t yWord = int64_t{k.lumaGain} * y << 4;
    // Blue or red fills the high half and a part of green the low half, as one addition handles
    // both. The mask keeps a negative green from disturbing the high half, yet the low half can
    // still carry into it when yWord is added.
    const int64_t uWord = int64_t{(k.blueOffset + k.uToBlue * u) >> 12} << 16 | (greenOfU & 0xFFFF);
    const int64_t vWord = int64_t{(k.redOffset + k.vToRed * v) >> 12} << 16 | (greenOfV & 0xFFFF);
    // The -1 stands for no alpha of its own; store() then puts in the alpha of the conversion.
    return {int((yWord + vWord) >> 20), int(((yWord + ((greenOfU + greenOfV) << 16)) >> 20) - greenBias),
            int((yWord + uWord) >> 20), -1};
}

Colour toRgb(const MPPBuildCtx& ctx, Formula formula, const Format& dst, int y, int u, int v) {
    switch (formula) {
    case Formula::NeonStudio:
        // Clamped here, before any dithering error is added, and always opaque whatever alpha was
        // asked for. Levels of 128 throughout give 8328 >> 6 = 130, 8331 >> 6 = 130 and 8443 >> 6
        // = 131.
        return {limited((75 * y + 102 * v - 14328) >> 6), limited((75 * y + 8715 - 26 * u - 52 * v) >> 6),
                limited((75 * y + 130 * u - 17797) >> 6), 255};
    case Formula::NeonFull:
        return {(64 * y + 90 * v - 11485) >> 6, (64 * y + 8669 - 22 * u - 46 * v) >> 6,
                (64 * y + 113 * u - 14516) >> 6};
    case Formula::Yyuv:
        return {((y << 16) + 89849 * v - 175 * 65536) >> 16, ((y << 16) - 22020 * u - 45744 * v + 132 * 65536) >> 16,
                ((y << 16) + 113508 * u - 221 * 65536) >> 16};
    default: return throughTableWords(ctx.yuvToRgb, dst, y, u, v);
    }
}

// In studio range no half is added, so results round down. Pure red in BT.709 gives (11985 + 4096)
// >> 8 = 62, (16384 - 3315) >> 7 = 102 and (14280 + 16384) >> 7 = 239. The offsets keep each sum
// from going negative, so the levels fit a byte without clamping.
Colour toYuvByShifts(ColourSpace space, int r, int g, int b) {
    switch (space) {
    case ColourSpace::Bt601Studio:
        return {(65 * r + 129 * g + 25 * b + 4096) >> 8, (-19 * r - 37 * g + 56 * b + 16384) >> 7,
                (56 * r - 47 * g - 9 * b + 16384) >> 7};
    case ColourSpace::Bt601Full:
        return {std::min(77 * r + 150 * g + 29 * b + 128, 65280) >> 8,
                std::min(-43 * r - 85 * g + 128 * b + 32768, 65280) >> 8,
                std::min(128 * r - 107 * g - 21 * b + 32895, 65280) >> 8};
    case ColourSpace::Bt709Studio:
        return {(47 * r + 157 * g + 16 * b + 4096) >> 8, (-13 * r - 43 * g + 56 * b + 16384) >> 7,
                (56 * r - 51 * g - 5 * b + 16384) >> 7};
    default:
        return {(54 * r + 183 * g + 18 * b + 128) >> 8, (-29 * r - 99 * g + 128 * b + 32768) >> 8,
                (32 * r - 29 * g - 3 * b + 8192) >> 6};
    }
}

// A NEON formula settles the result alone; the colour space and dualMultiply count only for
// Formula::Loops.
Colour toYuv(const MPPBuildCtx& ctx, Formula formula, int r, int g, int b) {
    if (formula == Formula::NeonFull)
        return {(19 * r + 38 * g + 7 * b) >> 6, (32 * b + 8192 - 11 * r - 21 * g) >> 6,
                (32 * r + 8192 - 27 * g - 5 * b) >> 6};
    if (formula != Formula::Loops) {
        // The two formulas differ in luma only: white comes to 235 for YUYV and 231 otherwise.
        return {formula == Formula::NeonYuyv ? (66 * r + 129 * g + 25 * b + 4096) >> 8
                                             : (16 * r + 32 * g + 6 * b + 1024) >> 6,
                (28 * b + 8192 - 9 * r - 19 * g) >> 6, (28 * r + 8192 - 23 * g - 5 * b) >> 6};
    }
    if (!ctx.dualMultiply) return toYuvByShifts(ctx.dstDesc.space, r, g, b);
    const RgbToYuv& fine = RgbToYuv::fine(ctx.dstDesc.space);
    const auto weigh = [&](const ComponentWeights& k) {
        return (k.red * r + k.green * g + k.blue * b + k.offset) >> 14;
    };
    return {weigh(fine.y), weigh(fine.u), weigh(fine.v)};
}

// Holds pixel coordinates or 16.16 positions, depending on the use. The ordering lets it serve as
// a map key.
struct Point {
    int x, y;

    auto operator<=>(const Point&) const = default;
};

// Points are in source orientation unless they are called `out`.
class Reference {
public:
    // Keeps references to the context and both images, which must outlive this object.
    Reference(const MPPBuildCtx& ctx, const MRect& strip, const TestImage& dst, const TestImage& src)
        : ctx_(ctx), conv_(ctx.conv), model_(modelOf(ctx)), strip_(strip), dst_(dst), src_(src) {}

    // Rows go top to bottom and pixels left to right in source orientation. Site::First and
    // Site::Last rely on that order.
    void run() {
        if (model_.dither != Dither::None) return runDithered();
        for (int y = strip_.top; y < strip_.bottom; ++y) {
            for (int x = strip_.left; x < strip_.right; ++x)
                store({x, y}, colourAt({x, y}));
        }
    }

private:
    bool interpolates() const { return model_.sampling >= Sampling::Bilinear; }

    // In 16.16.
    Point positionOf(Point p, bool centred) const {
        // A centred position is (offset + 0.5) * step - 0.5, held inside the readable pixels. Step
        // 2.0 puts the first pixel at 0.5; step 0.5 would put it at -0.25, which becomes 0. An
        // uncentred position is not clamped. The product is formed in 64 bits, as offset times
        // step can exceed an int.
        const auto along = [&](int offset, int step, int origin, int low, int high) {
            const int64_t corner = int64_t{offset} * step + origin * 65536;
            return int(centred ? std::clamp<int64_t>(corner + step - step / 2 - 32768, low << 16, (high - 1) << 16)
                               : corner);
        };
        const MRect& readable = conv_.srcRect;
        Point position = {along(p.x - conv_.dstX0, conv_.stepX, conv_.srcX0, readable.left, readable.right),
                          along(p.y - conv_.dstY0, conv_.stepY, conv_.srcY0, readable.top, readable.bottom)};
        // Columns left of validRect, and those from its last column on, take the edge column of
        // the source. The left test comes second and wins if both hold.
        if (model_.sampling == Sampling::NearestWithValidRect) {
            if (p.x >= conv_.validRect.right - 1) position.x = (readable.right - 1) << 16;
            if (p.x < conv_.validRect.left) position.x = readable.left << 16;
        }
        return position;
    }

    int interpolate(int topLeft, int topRight, int bottomLeft, int bottomRight, int fx, int fy) const {
        // The fraction is cut to 7 bits and the result rounded down after each of the three mixes,
        // so the order, across and then down, shows in the last bit.
        if (model_.sampling == Sampling::Bilinear7Bits) {
            const auto mix = [](int a, int b, int fraction) { return (128 * a + (fraction >> 9) * (b - a)) >> 7; };
            return mix(mix(topLeft, topRight, fx), mix(bottomLeft, bottomRight, fx), fy);
        }
        const int top = topLeft * 65536 + (topRight - topLeft) * fx;
        const int bottom = bottomLeft * 65536 + (bottomRight - bottomLeft) * fx;
        // The vertical difference uses whole levels, but BilinearFine keeps the fraction of the
        // top row. With a top of 25.25, a bottom of 26 and fy 0.75 it reaches 26, while plain
        // Bilinear starts from 25 and stays at 25.
        const int start = model_.sampling == Sampling::BilinearFine ? top : top & ~0xFFFF;
        return (start + ((bottom >> 16) - (top >> 16)) * fy) >> 16;
    }

    Colour sample(Point p) const {
        const Point position = positionOf(p, interpolates());
        const int x = position.x >> 16, y = position.y >> 16;
        Colour colour = src_.at(x, y);
        if (interpolates()) {
            // In the last column or row the neighbour is the pixel itself, so nothing outside
            // srcRect is read.
            const int right = std::min(x + 1, conv_.srcRect.right - 1),
                      below = std::min(y + 1, conv_.srcRect.bottom - 1);
            const Colour others[] = {src_.at(right, y), src_.at(x, below), src_.at(right, below)};
            // Alpha is mixed as well; a missing one is negative in all four pixels and comes
            // through unchanged.
            for (int i = 0; i < 4; ++i)
                colour[i] = interpolate(colour[i], others[0][i], others[1][i], others[2][i], position.x & 0xFFFF,
                                        position.y & 0xFFFF);
        }
        if (src_.format().isRgb()) return colour;

        // Pairs are counted from the edge of the strip, not of the picture: with left at 3,
        // columns 3 and 4 share the chroma of 3.
        if (model_.sharesChroma && src_.format().subX > 1) p.x -= (p.x - strip_.left) % 2;
        if (model_.sharesChroma && src_.format().subY > 1) p.y -= (p.y - strip_.top) % 2;
        // Chroma is never interpolated. BilinearFine takes it at the uncentred position, the other
        // interpolating modes at the centred one.
        const Point chromaPosition = positionOf(p, interpolates() && model_.sampling != Sampling::BilinearFine);
        const Colour chroma = src_.at(chromaPosition.x >> 16, chromaPosition.y >> 16);
        return {colour[0], chroma[1], chroma[2]};
    }

    Colour colourAt(Point p) const {
        const auto [a, b, c, fourth] = sample(p);
        if (src_.format().isRgb())
            return dst_.format().isRgb() ? Colour{a, b, c, fourth} : toYuv(ctx_, model_.formula, a, b, c);
        if (dst_.format().isRgb()) return toRgb(ctx_, model_.formula, dst_.format(), a, b, c);
        if (!ctx_.yuvTable) return {a, b, c};
        // A source without chroma has its luma adjusted, but its neutral chroma bypasses the
        // table.
        if (!src_.format().hasChroma()) return {ctx_.levels.luma[a], b, c};
        return {ctx_.levels.luma[a], ctx_.levels.chroma[b], ctx_.levels.chroma[c]};
    }

    // The swap comes before the mirroring, which therefore acts on output axes. With origin 4 and
    // width 10, column 4 goes to 13 and 13 to 4.
    Point destinationOf(Point p) const {
        Point out = conv_.swapAxes ? Point{p.y, p.x} : p;
        if (conv_.mirrorX) out.x = 2 * conv_.dstOriginX + conv_.dstWidth - 1 - out.x;
        if (conv_.flipY) out.y = 2 * conv_.dstOriginY + conv_.dstHeight - 1 - out.y;
        return out;
    }

    bool givesChroma(Point out) {
        const Format& format = dst_.format();
        // insert leaves an existing entry alone, so the map keeps the row in which a group was
        // first visited. Under a vertical flip that is the group's lower row.
        const auto [entry, isFirst] = firstRowOfGroup_.insert({{out.x / format.subX, out.y / format.subY}, out.y});
        switch (model_.site) {
        case Site::First: return isFirst;
        case Site::Last: return true;
        case Site::LeftOfFirstRow: return out.y == entry->second && out.x % format.subX == 0;
        // Each pixel of that row passes, so the last one visited overwrites the others.
        default: return out.y == entry->second;
        }
    }

    void store(Point p, const Colour& colour) {
        const Point out = destinationOf(p);
        const Format& format = dst_.format();
        if (!format.isRgb()) {
            dst_.sample(0, out.x, out.y) = uint8_t(colour[0]);
            if (givesChroma(out)) dst_.set(out.x, out.y, colour);
        } else if (format.layout == src_.format().layout && format.layout.size() != 24 && !ctx_.bilinear) {
            // With equal layouts the whole word is copied, which also preserves bits that belong
            // to no channel.
            const Point position = positionOf(p, false);
            dst_.setWord(out.x, out.y, src_.word(position.x >> 16, position.y >> 16));
        } else {
            // Clamping waits until here, so dithering in the plain loops works on levels that may
            // lie outside a byte.
            dst_.set(out.x, out.y,
                     {limited(colour[0]), limited(colour[1]), limited(colour[2]),
                      colour[3] < 0 ? int(conv_.alpha) : colour[3]});
        }
    }

    // Every dither visits pairs of rows in blocks. They differ in how wide a block is and which pixels form a chain.
    void runDithered() {
        const int size = model_.magnification;
        const int blockWidth = model_.dither == Dither::Lanes ? 8 : 2 * size;
        for (int top = strip_.top; top < strip_.bottom; top += 2 * size) {
            for (int left = strip_.left; left < strip_.right; left += blockWidth) {
                // Blocks are cut short at the right and bottom edges of the strip, and the chains
                // simply go on with the next block.
                for (int y = top; y < std::min(top + 2 * size, strip_.bottom); y += size) {
                    for (int x = left; x < std::min(left + blockWidth, strip_.right); x += size) {
                        const Colour colour = dithered(colourAt({x, y}), chainOf(x - left, y - top, top));
                        // The copies are not cut at the edge, so for a magnification of 2 the
                        // strip needs an even width and height.
                        for (int i = 0; i < size * size; ++i)
                            store({x + i % size, y + i / size}, colour);
                    }
                }
            }
        }
    }

    int chainOf(int columnInBlock, int rowInBlock, int top) const {
        switch (model_.dither) {
        // The row number as key starts a new chain for every pair of rows. The other keys recur,
        // so their chains run through the whole strip.
        case Dither::RowPairs: return top;
        case Dither::EvenAndOddRows: return rowInBlock;
        case Dither::Lanes: return columnInBlock;
        default: return 0;
        }
    }

    Colour dithered(Colour colour, int chain) {
        // Starting errors for the eight lanes, the first row for red and blue and the second for
        // green.
        constexpr int kLaneStarts[2][8] = {{2, 0, 3, 1, 2, 0, 2, 3}, {1, 0, 1, 0, 1, 0, 1, 0}};
        for (int channel = 0; channel < 3; ++channel) {
            // The bits lost by a channel, from the number of its letters in the layout: five bits
            // give 255 >> 5 = 7.
            const int dropped = 255 >> std::ranges::count(dst_.format().layout, "rgb"[channel]);
            const bool lanes = model_.dither == Dither::Lanes;
            // The start value is used only when the chain is new; otherwise insert returns the
            // error left by the pixel before.
            int& error =
                errors_.insert({{chain, channel}, lanes ? kLaneStarts[channel % 2][chain] : dropped / 2}).first->second;
            // Lanes clamp before the new error is taken, so 255 + 2 leaves 7; the others keep 257
            // and leave 1. The mask makes the error non-negative even for a negative level.
            colour[channel] = lanes ? limited(colour[channel] + error) : colour[channel] + error;
            error = colour[channel] & dropped;
        }
        return colour;
    }

    const MPPBuildCtx& ctx_;
    const MPPConverter& conv_;
    Model model_;
    MRect strip_;
    const TestImage& dst_;
    const TestImage& src_;
    std::map<Point, int> firstRowOfGroup_;
    std::map<std::pair<int, int>, int> errors_;  // by chain and channel
};

}  // namespace

// Each call starts with empty maps, so neither dithering errors nor chroma groups carry over from
// one strip to the next.
void convertByReference(const MPPBuildCtx& ctx, const MRect& strip, const TestImage& dst, const TestImage& src) {
    Reference(ctx, strip, dst, src).run();
}

// Two routines are left out of the list though they keep their models. The order follows the
// addresses of the functions and may differ between builds.
std::vector<MPPRoutine*> selectableRoutines() {
    std::vector<MPPRoutine*> routines;
    for (const auto& [routine, model] : fixedModels()) {
        if (routine != I422VtoRGB32_BGR_Fast_BilNear_NEON_Shell && routine != I444toRGB32_BGR_Fast_BilNear_NEON_Shell)
            routines.push_back(routine);
    }
    return routines;
}

}  // namespace ozve::convert
