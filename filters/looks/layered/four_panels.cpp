/*
 * Shrinks the picture to half size and writes it four times, each copy recoloured through a table
 * from grey to colour. All the colour work is done in prepare, which boils every panel down to 256
 * entries and tabulates the host's intensity too. The loop in process then needs one grey per
 * source pixel and a few lookups per panel.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::layered {
namespace {

// A colour for every grey: one colour is screened over it, and most of another multiplied in.
ChannelTables duotone(Rgb screen, Rgb multiply) {
    // The multiply works on the screened level, not on the original one, and keeps 15 % of it
    // unmultiplied. In orange's green channel, black is screened to about 42 and then multiplied
    // down to about 35.
    const auto tone = [](int light, int dark, int level) {
        const int screened = screen256(light, level);
        return toInt(screened * (1 - 0.85) + multiplyLayer(dark, screened, 255, 1) * 0.85);
    };
    return tabulateChannels([&](Rgb level) { return perChannel(tone, screen, multiply, level); });
}

// A poster of four half-size copies in loud colours.
struct FourColorPanelMaster {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;

    std::array<ChannelTables, 4> panels;  // gradient maps, in reading order
    PairTable faded;                      // by the panel's colour and the source's

    ZVEResult prepare(const EffectCtx& ctx) {
        // Needed only while the tables are made, and freed on return.
        const Owned<SelectiveColour> stage = makeOwned<SelectiveColour>();
        if (!stage) return kNoMemory;
        // The inks look at a whole colour, yet a table can hold the result because a panel's only
        // input is one grey. Every call rebuilds the shared stage, so its result must be tabulated
        // before the next call.
        const auto corrected = [&](const ChannelTables& tones, const RangeInks& inks) {
            stage->build(inks, SelectiveColour::Form::Direct);
            return tabulateChannels([&](Rgb level) { return (*stage)(tones(level)); });
        };

        const Lut contrast = spline({{0, 0}, {48, 53}, {162, 188}, {255, 255}});
        const Lut lift = spline({{0, 0}, {59, 96}, {164, 182}, {255, 255}});
        const ChannelTables orange = duotone({255, 42, 0}, {255, 204, 0}).then(contrast);
        const ChannelTables green = duotone({57, 109, 188}, {185, 252, 0});
        const ChannelTables purple = duotone({61, 2, 218}, {195, 42, 113});
        // The last panel starts from the orange that already has its contrast, so none is added
        // after its inks.
        panels = {orange, corrected(green, {.neutrals = {94, 94, -100}, .blacks = {26, -19, -19}}).then(lift),
                  corrected(purple, {.neutrals = {33, -15, -66}}).then(contrast),
                  corrected(orange, {.reds = {-8, 35, 100}, .yellows = {-35, -42, -67}, .cyans = {0, -9, 0}})};
        // The intensity is fixed into the table here, so a different one needs a new prepare.
        faded.fill([&](int top, int base) { return percentMixDouble(top, base, ctx.filterParams.intensity); });
        return ZVE_OK;
    }

    // On an odd side the panels share a row or a column, which the one that is written last keeps.
    ZVEResult process(const Band& band) const {
        // Every panel draws on the whole source, so a part of the picture can't be worked on by
        // itself.
        if (band.rect != band.ctx.bounds()) return ZVE_ERR_UNSUPPORTED;
        const PixelBytes bytes(band.ctx);
        const int width = band.width(), height = band.height(), toRight = width / 2 * bytes.size;
        for (int y = 0; y < height; y += 2) {
            const uint8_t* source = band.srcRow(y);
            // With 5 rows, y / 2 runs from 0 to 2 and the lower panels start at row 2. Row 2 is
            // written first as a lower row and last as an upper one, which stays.
            uint8_t *upper = band.dstRow(y / 2), *lower = band.dstRow(height / 2 + y / 2);
            uint8_t* const rows[] = {upper, upper + toRight, lower, lower + toRight};
            // The offset counts bytes in the panel. Twice as far along the source lies every
            // second pixel, which is taken as it is, without averaging.
            for (int offset = 0; 2 * offset < width * bytes.size; offset += bytes.size) {
                const Rgb pixel = bytes.load(source + 2 * offset);
                const int level = kUsualGrey.greyOf(pixel);
                for (int panel = 0; panel < 4; ++panel) {
                    bytes.store(rows[panel] + offset, perChannel(faded, panels[panel][level], pixel));
                    bytes.copyFourthByte(rows[panel] + offset, source + 2 * offset);
                }
            }
        }
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kFourColorPanelMaster =
    lookRow<FourColorPanelMaster>(ZVE_EFFECT_FourColorPanelMaster, FourColorPanelMaster_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(FourColorPanelMaster_RGB, layered::FourColorPanelMaster)
