// The textures and tables of the classic filters, declared in <ozve/resources/classic.h>.
#include "filters/looks/multiformat/undoing.h"
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

using multiformat::nearestInverse;

// The textures. The two masks follow one falloff: the filter that undoes them keeps a table for each pair of texels.

Mask falloff() { return vignette(0.1, 1.15); }

// Starts near white and reaches its dark stop at 0.94 of the falloff, before the falloff's own
// end. warmMask puts its end stops at the same two positions.
void greyMask(Canvas& canvas) { canvas.paint(shade(falloff(), {{0, rgb(0xFCFCFC)}, {0.94, rgb(0x080808)}})); }

void warmMask(Canvas& canvas) {
    canvas.paint(shade(falloff(), {{0, rgb(0xE8DDBF)}, {0.5, rgb(0x94794C)}, {0.94, rgb(0x382A10)}}));
}

// Overlaid: late sun from the top left, giving way to a cool shade.
void driftingTint(Canvas& canvas) {
    canvas.paint(shade(linear({0, 0}, {0.8, 1}), {rgb(0xA08C70), rgb(0x88847C), rgb(0x687890)}));
    // The edges of smoothstep are given in reverse, so this wash is strongest around {0.9, 0.1},
    // at half strength, and fades out towards a distance of 0.7.
    canvas.paint(rgb(0xA48480), 0.5 * smoothstep(1, 0, radial({0.9, 0.1}, 0.7)));
}

// The curves, in levels.

Lut through(const Curve& curve) {
    // The added half makes a conversion that drops the fraction round to the nearest level: 79.6
    // becomes 80.1 and so 80, while 255 becomes 255.5 and stays 255.
    return tabulate([&](int level) { return curve(level) + 0.5; });
}

// Lifted blacks and creamy whites.
ChannelTables fade() {
    // Each pair is {level in, level out}, and the tables stand in the order red, green, blue.
    // fleet_data2 and the three inverses from fadeUndone are all built from these points, so an
    // edit here changes the four together.
    return {through({{0, 34}, {64, 80}, {128, 142}, {192, 200}, {255, 246}}),
            through({{0, 26}, {64, 72}, {128, 134}, {192, 194}, {255, 240}}),
            through({{0, 46}, {64, 78}, {128, 124}, {192, 174}, {255, 218}})};
}

// Serves twice: it is exported as softlight_data, and it is part of what softPinkUndone inverts.
ChannelTables softGlow() {
    return {through({{0, 8}, {64, 88}, {128, 162}, {192, 216}, {255, 255}}),
            through({{0, 4}, {64, 80}, {128, 152}, {192, 210}, {255, 255}}),
            through({{0, 8}, {64, 84}, {128, 156}, {192, 212}, {255, 255}})};
}

ChannelTables pink() {
    return {through({{0, 44}, {64, 104}, {128, 160}, {192, 212}, {255, 255}}),
            through({{0, 8}, {64, 56}, {128, 110}, {192, 170}, {255, 236}}),
            through({{0, 36}, {64, 84}, {128, 136}, {192, 190}, {255, 246}})};
}

// No channel reaches 0 or 255; red, for one, runs from 18 to 250. pastelUndone still has to fill
// 256 entries, including those for levels that no input yields, such as red 5.
ChannelTables pastel() {
    return {through({{0, 18}, {64, 84}, {128, 152}, {192, 208}, {255, 250}}),
            through({{0, 28}, {64, 98}, {128, 166}, {192, 218}, {255, 254}}),
            through({{0, 40}, {64, 106}, {128, 168}, {192, 216}, {255, 250}})};
}

// Teal shadows and cold highlights.
ChannelTables coldFilm() {
    return {through({{0, 0}, {64, 30}, {128, 98}, {192, 174}, {255, 236}}),
            through({{0, 4}, {64, 58}, {128, 126}, {192, 196}, {255, 250}}),
            through({{0, 30}, {64, 94}, {128, 158}, {192, 214}, {255, 255}})};
}

// One S-shaped curve for the three channels: 64 falls to 40 and 192 rises to 198, while both ends
// stay where they are.
ChannelTables contrast() { return ChannelTables::all(through({{0, 0}, {64, 40}, {128, 116}, {192, 198}, {255, 255}})); }

// Lifts the shadows and lowers the highlights around a nearly fixed middle: 64 becomes 79, 128
// becomes 127, 192 becomes 181. The close points at 2 and 16 hold the steep start near black.
Lut slideFilmTone() { return through({{0, 0}, {2, 3}, {16, 27}, {64, 79}, {128, 127}, {192, 181}, {255, 255}}); }

// The inverse of the parabolas. Blue's is 0 all the way up to 53: black joins the end of that stretch, not its start.
ChannelTables reversal() {
    const ChannelTables undo = tabulateChannels(multiformat::undoReversal);
    ChannelTables curves{nearestInverse(undo.r), nearestInverse(undo.g), nearestInverse(undo.b)};
    // Level 0 has many inverses in blue, while level 1 has its inverse just past the flat stretch.
    // One less than that is the stretch's end: if entry 1 is 54, entry 0 becomes 53, and the curve
    // has no jump from 0 to 54. Entry 1 must be above 0, or the subtraction would wrap to 255.
    curves.b.entries[0] = uint8_t(curves.b[1] - 1);
    return curves;
}

// The blends, and the filters that are built on them, for one texel and one level.

int fullOverlay(int texel, int level) { return overlay255(texel, level); }

// Also supplies the overlay table inside softPinkUndone, so pink_mask2 and the softpink inverses
// change together.
int gentleOverlay(int texel, int level) { return percentMixRounded(overlay255(texel, level), level, 60); }

using Blender = std::function<int(int texel, int level)>;

// Lays a function of two bytes out as 256 rows: the level picks the row and the texel the column,
// so entry 515 is texel 3 at level 2. The blender has to return 0 to 255, since the cast would
// wrap anything else.
std::vector<uint8_t> entriesOf(const Blender& blender) {
    std::vector<uint8_t> entries;
    for (int i = 0; i < 256 * 256; ++i) {
        entries.push_back(uint8_t(blender(i % 256, i / 256)));
    }
    return entries;
}

// Turns (texel, level in) -> level out into (texel, level out) -> level in. For a fixed texel the
// forward function is a plain curve, so each texel gets its own inverse. These are kept until the
// end because every row of the result draws on all 256 of them.
std::vector<uint8_t> inverseEntriesOf(const Blender& forward) {
    std::vector<Lut> inverses;
    for (int texel = 0; texel < 256; ++texel) {
        inverses.push_back(nearestInverse(tabulate([&](int level) { return forward(texel, level); })));
    }
    return entriesOf([&](int texel, int level) { return inverses[texel][level]; });
}

// Tables as pictures.

void paintBytes(Canvas& canvas, std::span<const uint8_t> bytes) {
    // The lambda copies the span, not the bytes, so they must outlive the painting; a caller's
    // temporary lasts until this call returns. The canvas must be 256 wide, with 256 bytes for
    // each row.
    canvas.paint([=](Spot spot) { return grey(bytes[256 * spot.row + spot.column] / 255.0); });
}

// Every row is the same.
template <ChannelTables (*kCurves)()>
void curves(Canvas& canvas) {
    // The tables are built once, in the capture, and not again for each pixel. The column is the
    // level looked up, so the canvas must be 256 wide.
    canvas.paint([tables = kCurves()](Spot spot) {
        const Rgb levels = tables[spot.column];
        return Colour(levels.r / 255.0, levels.g / 255.0, levels.b / 255.0);
    });
}

// The blend is a template argument because Recipe::paint is a bare function pointer, which cannot
// carry a captured value. Each instance is a function of its own that takes only the canvas.
template <int (*kBlend)(int, int)>
void blendTable(Canvas& canvas) {
    paintBytes(canvas, entriesOf(kBlend));
}

void slideFilmToneTable(Canvas& canvas) { paintBytes(canvas, slideFilmTone().entries); }

// The curve depends on the level alone, with no texel, so its inverse fits in one row of 256.
template <Lut ChannelTables::*kChannel>
void pastelUndone(Canvas& canvas) {
    paintBytes(canvas, nearestInverse(pastel().*kChannel).entries);
}

template <Lut ChannelTables::*kChannel>
void fadeUndone(Canvas& canvas) {
    const Lut curve = fade().*kChannel;
    // Overlay and curve are inverted as one step, overlay first and curve second. A single lookup
    // then undoes both, but each channel needs its own table because its curve differs.
    paintBytes(canvas, inverseEntriesOf([&](int texel, int level) { return curve[fullOverlay(texel, level)]; }));
}

template <Lut ChannelTables::*kChannel>
void softPinkUndone(Canvas& canvas) {
    constexpr int kGlowStrength = 50, kPinkStrength = 48;
    const Lut glowCurve = softGlow().*kChannel, pinkCurve = pink().*kChannel;
    // Must stay a named local: forward receives only a pointer to these entries, and reads them
    // while inverseEntriesOf runs.
    const std::vector<uint8_t> overlay = entriesOf(gentleOverlay);
    const multiformat::SoftPinkChannel forward{glowCurve, {overlay.data()}, pinkCurve, kGlowStrength, kPinkStrength};
    paintBytes(canvas, inverseEntriesOf(forward));
}

}  // namespace

// The sizes follow from the painters: a table for one level is 256 by 1, and one for a texel and a
// level is 256 by 256. The curves painters ignore the row, so the three rows of fleet_data2 are
// equal.
Recipes classicRecipes() {
    constexpr auto kRed = &ChannelTables::r, kGreen = &ChannelTables::g, kBlue = &ChannelTables::b;
    return {
        {"lomo_mask0", 256, 256, Storage::rgb, greyMask},
        {"lomo_mask1", 256, 256, Storage::rgb, warmMask},
        {"fleet_data1", 256, 256, Storage::rgb, driftingTint},

        {"fleet_data2", 256, 3, Storage::rawBgr, curves<fade>},
        {"reversal_data", 256, 1, Storage::rawBgr, curves<reversal>},
        {"softlight_data", 256, 1, Storage::rawBgr, curves<softGlow>},
        {"rixi_data", 256, 1, Storage::rawBgr, curves<pastel>},
        {"village_data", 256, 1, Storage::rawBgr, curves<coldFilm>},
        {"lomo_mask2", 256, 1, Storage::rawRgba, curves<contrast>},
        {"pink_mask3", 256, 1, Storage::rawRgba, curves<pink>},
        {"ReversalFilmToneCurve", 256, 1, Storage::rawGrey, slideFilmToneTable},

        {"fleet_data3", 256, 256, Storage::rawGrey, blendTable<fullOverlay>},
        {"pink_mask2", 256, 256, Storage::rawGrey, blendTable<gentleOverlay>},

        {"rixi_r", 256, 1, Storage::rawGrey, pastelUndone<kRed>},
        {"rixi_g", 256, 1, Storage::rawGrey, pastelUndone<kGreen>},
        {"rixi_b", 256, 1, Storage::rawGrey, pastelUndone<kBlue>},
        {"fleet_r", 256, 256, Storage::rawGrey, fadeUndone<kRed>},
        {"fleet_g", 256, 256, Storage::rawGrey, fadeUndone<kGreen>},
        {"fleet_b", 256, 256, Storage::rawGrey, fadeUndone<kBlue>},
        {"softpink_r", 256, 256, Storage::rawGrey, softPinkUndone<kRed>},
        {"softpink_g", 256, 256, Storage::rawGrey, softPinkUndone<kGreen>},
        {"softpink_b", 256, 256, Storage::rawGrey, softPinkUndone<kBlue>},
    };
}

}  // namespace ozve::painter
