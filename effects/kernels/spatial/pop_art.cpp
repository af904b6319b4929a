/*
 * Paints four half-size silhouettes of the picture in a two-by-two grid, each in its own colour
 * from one palette, on black. Setting up picks the palette and the threshold. A route then
 * blackens the band's rectangle, scans every second pixel of every second row of the whole source,
 * and plots each one lighter than the threshold into the four panels. The scan is the same for
 * each band and plots in image coordinates, so the routes must drop whatever falls outside their
 * rectangle.
 */
#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {
namespace {

// Top left, top right, bottom left, bottom right.
struct Palette {
    // The same colours in the same order as `yuv`: the 24-bit route reads this list, the planar
    // route the other. The conversion is full-range, so that red, 255, 0, 0, has a luma of 0.299 *
    // 255, about 76.
    Rgb rgb[4];
    Yuv yuv[4];
};

constexpr Palette kPalettes[] = {
    {{{255, 0, 0}, {18, 255, 0}, {0, 0, 255}, {252, 255, 0}},
     {{76, 85, 255}, {155, 41, 30}, {29, 255, 107}, {224, 2, 147}}},
    {{{214, 0, 110}, {23, 227, 245}, {255, 222, 131}, {182, 250, 53}},
     {{76, 147, 226}, {168, 172, 24}, {221, 77, 151}, {207, 41, 109}}},
    {{{255, 193, 15}, {0, 157, 218}, {0, 230, 208}, {255, 61, 150}},
     {{191, 29, 173}, {117, 186, 44}, {158, 156, 14}, {129, 140, 217}}},
    {{{255, 244, 68}, {255, 1, 10}, {255, 170, 86}, {27, 202, 186}},
     {{227, 39, 147}, {77, 90, 254}, {185, 72, 177}, {147, 150, 41}}},
    {{{255, 61, 175}, {232, 243, 177}, {0, 168, 93}, {250, 225, 53}},
     {{131, 153, 215}, {232, 97, 127}, {109, 119, 50}, {212, 38, 154}}},
};

constexpr bool holds(const MRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Four half-size prints of the picture's lighter parts, each in one bright colour on black. The grid is always that of
// the whole image; a smaller rectangle gets its share of it.
struct FourPanelPopArt {
    const Palette* palette;
    int threshold;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<FourPanelPopArtParams>();
        // A mode past the last palette falls back to the first.
        palette = &kPalettes[params.mode < std::size(kPalettes) ? params.mode : 0];
        // At 255 no luma is greater, and the output stays black.
        threshold = int(std::min(params.threshold, 255u));
        // A print's pixel comes from twice its place in the panel, possibly at the far side of the
        // image, so the margin is the whole image.
        ctx.window = {.marginRows = ctx.srcHeight, .marginColumns = ctx.srcWidth};
        return ZVE_OK;
    }

    // Calls print(panel, x, y) for each panel, for every pixel of a print of `columns` by `rows` that has colour. Where
    // the panels overlap, the last call stands.
    template <class Print>
    void forEachColouredPixel(const Band& band, int columns, int rows, Print print) const {
        for (int y = 0; y < rows; ++y) {
            // Ending before 2 * columns - 1 takes in the last even column without leaving an odd
            // width: 11 pixels make 6 columns, read from 0 up to 11.
            forEachRunOf({0, 2 * y, 2 * columns - 1, 2 * y + 1}, [&](PixelRun& run) {
                readLuma<lumaQ15>(band, run);
                // Relies on runs that start at an even column; only then are these the even
                // columns of the picture.
                for (int i = 0; i < run.count; i += 2) {
                    if (run.channel[0][i] <= threshold) continue;
                    for (int panel = 0; panel < 4; ++panel) {
                        print(panel, (run.x + i) / 2, y);
                    }
                }
            });
        }
    }

    static void clearPlaneZero(const Band& band) {
        const int step = int(band.ctx.bytesPerSample[0]);
        for (int y = band.rect.top; y < band.rect.bottom; ++y) {
            std::memset(band.dstRow(y) + band.rect.left * step, 0, band.width() * step);
        }
    }

    ZVEResult on24Bit(const Band& band) const {
        const int width = band.ctx.srcWidth, height = band.ctx.srcHeight;
        const int redByte = band.ctx.is(kRgb24) ? 0 : 2;
        // Only coloured pixels are plotted below, so the black has to be laid down first.
        clearPlaneZero(band);
        forEachColouredPixel(band, (width + 1) / 2, (height + 1) / 2, [&](int panel, int x, int y) {
            // The offset is even: a width of 10 gives 10 / 4 * 2 = 4, and column 4 belongs to both
            // the left prints, 5 wide, and the right ones.
            x += panel % 2 * (width / 4 * 2);
            y += panel / 2 * (height / 2);
            if (!holds(band.rect, x, y)) return;
            uint8_t* pixel = band.dstRow(y) + 3 * x;
            const Rgb colour = palette->rgb[panel];
            pixel[redByte] = uint8_t(colour.r);
            pixel[1] = uint8_t(colour.g);
            pixel[2 - redByte] = uint8_t(colour.b);
        });
        return ZVE_OK;
    }

    ZVEResult onYuv(const Band& band) const {
        const int width = band.ctx.srcWidth, height = band.ctx.srcHeight;
        const int chromaStep = planeShape(band.ctx, 1).step;
        const MRect& rect = band.rect;
        // Rounded up at the right and bottom, so that an odd edge keeps its last chroma sample.
        const MRect chromaRect{rect.left / 2, rect.top / 2, (rect.right + 1) / 2, (rect.bottom + 1) / 2};
        clearPlaneZero(band);
        fillChroma(band, 128, 128);
        forEachColouredPixel(band, width / 2, height / 2, [&](int panel, int x, int y) {
            const Yuv colour = palette->yuv[panel];
            const int column = x + panel % 2 * (width / 4 * 2), row = y + panel / 2 * (height / 2);
            if (holds(rect, column, row)) band.dstRow(row)[column] = uint8_t(colour.y);

            // Halved before the panel's offset is added, so that two rows of a print share a
            // chroma row even where height / 2 is odd. With a height of 6, rows 0 and 1 of a lower
            // print land on luma rows 3 and 4, and both on chroma row 1.
            const int chromaColumn = column / 2, chromaRow = y / 2 + panel / 2 * (height / 4);
            if (!holds(chromaRect, chromaColumn, chromaRow)) return;
            band.dstRow(chromaRow, 1)[chromaColumn * chromaStep] = uint8_t(colour.u);
            band.dstRow(chromaRow, 2)[chromaColumn * chromaStep] = uint8_t(colour.v);
        });
        return ZVE_OK;
    }
};

}  // namespace

static_assert(sizeof(FourPanelPopArtParams) == 8);

constexpr Effect kFourPanelPopArt{.id = ZVE_EFFECT_FourPanelPopArt,
                                  .params = kTakes<FourPanelPopArtParams>,
                                  .accepts = kAllButPacked422,
                                  .setUp = prepare<FourPanelPopArt>,
                                  .routes = {kRoute<FourPanelPopArt, &FourPanelPopArt::on24Bit, kAny24Bit>,
                                             kRoute<FourPanelPopArt, &FourPanelPopArt::onYuv, kI420 | kNv21>}};

}  // namespace ozve::spatial
