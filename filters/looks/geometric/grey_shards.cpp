/*
 * Paints in two passes, because some shards show displaced copies of what the others have already
 * made. The first pass turns the source into hard greys, lays two turned copies of it and mirrors
 * the right edge, all into a scratch image. The second reads that image both as its ground and as
 * the picture to copy from, then adds the coloured slivers and the glass and returns everything to
 * grey. The blends are tabulated in prepare, while the scratch image and the stretched textures
 * belong to each call of process.
 */
#include "filters/looks/geometric/shards.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// Hard black and white behind broken glass: turned, mirrored and displaced copies, and slivers of light.
struct GreyShards {
    // The order of the list given to decode, where the layers' own numbers are out of sequence.
    enum { kSoftCopy, kMirroredCopy, kEdgeStrip, kDisplaced, kFlippedCopy, kDodge, kScreen, kHalfScreen, kGlass };

    static constexpr TruncatingGreyMixer kGrey{0.75f, 1.40f, 0.46f, 1.97f, 1.05f, 0.56f};
    static constexpr Turn kThirtyDegrees{0.8660256249168368, 0.4999996169872557};
    static constexpr Turn kNearlyOver{-0.9297756262563475, 0.3681267238596199};

    Lut contrast;
    // The double-precision blends, of (top, base), looked up: they are asked for inside every shard.
    PairTable burn, softLight, overlay, dodge, screen, halfScreen;

    ZVEResult prepare(EffectCtx& ctx) {
        contrast = spline({{0, 0}, {81, 53}, {134, 166}, {192, 219}, {255, 255}});
        burn.fill(burnDouble);
        softLight.fill(softLightDouble);
        overlay.fill(overlayDouble);
        dodge.fill(dodgeDouble);
        screen.fill(screenDouble);
        // Each half is cut off before the sum, so a white base gives 127 + 127 = 254.
        halfScreen.fill([](int top, int base) { return (base >> 1) + (screenDouble(top, base) >> 1); });
        return ctx.resources.decode(
            {embedded::ShardsBWLayer3Texture, embedded::ShardsBWLayer2Texture, embedded::ShardsBWCopy2Texture,
             embedded::ShardsBWLayer4Texture, embedded::ShardsBWLayer7Texture, embedded::ShardsBWLayer6Texture,
             embedded::ShardsBWLayer8Texture, embedded::ShardsBWLayer5Texture, embedded::ShardsBWLayer9Texture});
    }

    ZVEResult process(const Band& band) const {
        ScratchImage scratch;
        Shards shards;
        Sampler strip, glass;
        ZVE_TRY(scratch.allocate(band));
        ZVE_TRY(shards.stretch(band, band.ctx.resources[kSoftCopy]));
        ZVE_TRY(strip.stretch(band.ctx.resources[kEdgeStrip], band, {.overRectangle = true}));
        ZVE_TRY(glass.stretch(band.ctx.resources[kGlass], band, {.overRectangle = true}));

        forEachRun(scratch.into(band), [&](PixelRun& run) {
            paintBase(band, run);
            layCopiesOfSource(band, shards, run);
            mirrorRightEdge(band, shards, strip.under(run), run);
        });
        // The first pass must be complete for the whole band by now, since a shard may fetch its
        // copy from any row of it.
        const FramePicture firstPass(band, scratch.rows());
        forEachRun(scratch.outOf(band), [&](PixelRun& run) {
            layCopiesOfFirstPass(band, shards, firstPass, run);
            shards.layColour(run, band.ctx.resources[kDodge], [&](int top, int base) { return dodge(top, base); });
            shards.layColour(run, band.ctx.resources[kScreen], [&](int top, int base) { return screen(top, base); });
            shards.layColour(run, band.ctx.resources[kHalfScreen],
                             [&](int top, int base) { return halfScreen(top, base); });
            blendChannels(run, burn, glass.under(run));
            // The slivers and the glass blend each channel by itself and may bring in colour, so
            // the grey is taken again at the very end.
            run.apply([](Rgb pixel) { return grey(lightness(pixel)); });
        });
        return ZVE_OK;
    }

    // A frame narrower than the image looks further right, by half of what it lacks. Beyond the image is a grey bar.
    void paintBase(const Band& band, PixelRun& run) const {
        // An image 1000 wide and a frame of 800 give a shift of 100. If that frame starts at
        // column 200, its columns from 900 on look past the image and get the bar.
        const int width = band.ctx.srcWidth, shift = (width - band.width()) / 2;
        if (shift != 0) {
            // The run is moved only for the reading; the masks and the writing need its own place
            // in the frame.
            run.x += shift;
            readRun(band.ctx, band.src, run);
            run.x -= shift;
        }
        run.apply(kGrey);
        // Falls from 220 at the top towards 170: in a band of 500 rows, the row 250 below the top
        // gets 195. The bar goes through the contrast curve like any other grey.
        const int bar = 220 - 50 * (run.y - band.rect.top) / band.height();
        run.apply([&](Rgb pixel, int x) { return grey(contrast[x + shift < width ? pixel.r : bar]); });
    }

    void layCopiesOfSource(const Band& band, const Shards& shards, PixelRun& run) const {
        const FramePicture source = FramePicture::atFullWidth(band);
        const int width = band.ctx.srcWidth, height = band.height();
        shards.lay(run, band.ctx.resources[kSoftCopy], [&](Place p, Rgb beneath) {
            // The copy is empty where the turned place falls outside the source, and the pixel
            // beneath is then kept.
            const std::optional<Rgb> copy = source.at(kThirtyDegrees(p) + Place{width / 2, height / 7});
            return copy ? perChannel(softLight, *copy, beneath) : beneath;
        });
        shards.layCopy(run, band.ctx.resources[kMirroredCopy], source, [&](Place p) {
            // Turns about the lower left corner, and taking turned.x away below is what mirrors
            // the copy. At 900 by 700, the place (0, 700) reads the source at (600, 441).
            const Place turned = kThirtyDegrees({p.x, p.y - height});
            return Place{width - width / 3 - turned.x, 63 * height / 100 + turned.y};
        });
    }

    void mirrorRightEdge(const Band& band, const Shards& shards, const Texels& strip, PixelRun& run) const {
        const FramePicture source = FramePicture::atFullWidth(band);
        // A place and its reflection add up to this: with image and band both 1000 wide it is
        // 1800, so column 950 shows column 850.
        const int mirror = 8 * band.ctx.srcWidth / 10 + band.width();
        run.apply([&](Rgb pixel, int x, int y) {
            // A strip texel with no red marks a pixel outside the mirrored edge.
            if (strip[x].rgb.r == 0) return pixel;
            const Place p = shards.placeOf(x, y);
            const std::optional<Rgb> copy = source.at({mirror - p.x, p.y});
            return copy ? perChannel(overlay, *copy, pixel) : pixel;
        });
    }

    void layCopiesOfFirstPass(const Band& band, const Shards& shards, const FramePicture& firstPass,
                              PixelRun& run) const {
        const int width = band.width(), height = band.height();
        shards.lay(run, band.ctx.resources[kDisplaced], [&](Place p, Rgb beneath) {
            // The copy is the overlay's base: it decides what darkens and what lightens.
            const std::optional<Rgb> copy = firstPass.at(p + Place{width / 20, height / 50});
            return copy ? perChannel(overlay, beneath, *copy) : beneath;
        });
        shards.layCopy(run, band.ctx.resources[kFlippedCopy], firstPass, [&](Place p) {
            // Turns about the last pixel of the band. At 1000 by 500, that pixel itself reads the
            // first pass at (910, 55).
            const Place turned = kNearlyOver(p - Place{width - 1, height - 1});
            return Place{91 * width / 100 - turned.x, 11 * height / 100 + turned.y};
        });
    }
};

}  // namespace

constexpr Effect kShardsBW = lookRow<GreyShards>(ZVE_EFFECT_ShardsBW, ShardsBW_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(ShardsBW_RGB, geometric::GreyShards)
