// Which instances run generated code, as a host sees it: chains, the gate, and builders that a host runs.
#include <ozve/effects/point.h>
#include <ozve/effects/spatial.h>

#include "effects/core/instance/instance.h"
#include "tests/codegen/compiled_effects.h"
#include "tests/codegen/emitted.h"
#include "tests/support/allocations.h"

namespace ozve::test {
namespace {

using Chain = std::vector<EffectInstance::Entry>;

const EffectInstance::Entry kNegative{ZVE_EFFECT_NegativeLut, {}};
const EffectInstance::Entry kSharpen{ZVE_EFFECT_Sharpen, SharpenParams{60}};

// The formats on which the gate passes an instance whose first effect is `id`, as <ozve/effect_compiler.h> lists them.
bool isCompiledFirst(EffectId id, MPixelFormat format) {
    const auto isAny = [&](std::initializer_list<MPixelFormat> formats) {
        return std::ranges::find(formats, format) != formats.end();
    };
    const bool alpha = isAny({MPF_RGBA32, MPF_BGRA32});
    switch (id) {
    case ZVE_EFFECT_BrightnessContrastLut:
    case ZVE_EFFECT_HueSaturation:
    case ZVE_EFFECT_HueSaturation_Fixed:
    case ZVE_EFFECT_Effect1500:
    case ZVE_EFFECT_Effect2300:
    case ZVE_EFFECT_Effect2400:
    case ZVE_EFFECT_ChannelGainOffsetLut:
    case ZVE_EFFECT_ChannelGainOffsetLut2:
    case ZVE_EFFECT_SolarizeLut:
    case ZVE_EFFECT_CurveLut2D00:
    case ZVE_EFFECT_CurveLut3000:
    case ZVE_EFFECT_CurveLut4600:
    case ZVE_EFFECT_WarmTintLut:
    case ZVE_EFFECT_Despeckle:
    case ZVE_EFFECT_Dither:
    case ZVE_EFFECT_Spotlight:
    case ZVE_EFFECT_Cartoon_Outline:
    case ZVE_EFFECT_Focus:
    case ZVE_EFFECT_LumaHueSaturation:
    case ZVE_EFFECT_FireLight:
    case ZVE_EFFECT_AutoExposure:
    case ZVE_EFFECT_WhiteBalance:
    case ZVE_EFFECT_FocalWhiteBlack: return true;
    case ZVE_EFFECT_NegativeLut:
    case ZVE_EFFECT_GrayNegative:
    case ZVE_EFFECT_Mirror:
    case ZVE_EFFECT_Glow:
    case ZVE_EFFECT_Surface:
    case ZVE_EFFECT_Surface2:
    case ZVE_EFFECT_3DGrid:
    case ZVE_EFFECT_HighlightShadow: return format != MPF_NV21;
    case ZVE_EFFECT_Gray:
    case ZVE_EFFECT_ChannelPercentLut:
    case ZVE_EFFECT_CoolTintLut: return !alpha;
    case ZVE_EFFECT_MergeFillColor:
    case ZVE_EFFECT_MergeFillColor_Layer:
    case ZVE_EFFECT_Emboss:
    case ZVE_EFFECT_Sketch:
    case ZVE_EFFECT_MoonLight: return !alpha && format != MPF_NV21;
    case ZVE_EFFECT_Cartoon: return !alpha && !isAny({MPF_NV21, MPF_UYVY});
    case ZVE_EFFECT_Noise: return !isAny({MPF_NV21, MPF_I420});
    case ZVE_EFFECT_OldPhoto: return !isAny({MPF_NV21, MPF_NV12, MPF_GREY8, MPF_YUYV, MPF_UYVY});
    case ZVE_EFFECT_Straighten: return !alpha && !isAny({MPF_NV21, MPF_NV12, MPF_RGB24, MPF_BGR24});
    case ZVE_EFFECT_Sharpen: return isAny({MPF_RGB565, MPF_BGR565});
    default: return false;
    }
}

TEST(CompileGate, GoesByTheFirstEffectAndTheFormatAsTheHeaderListsThem) {
    using presets::operator+;
    const presets::Formats formats =
        kEveryFormat + presets::Formats{MPF_RGBA32_VARIANT, MPF_I420_VARIANT, MPF_NV21_RECODED, MPF_NV12_RECODED};
    for (EffectId id = ZVE_EFFECT_MergeFillColor_Layer; id <= ZVE_EFFECT_Denoise; id += 0x100) {
        for (const MPixelFormat format : formats) {
            SCOPED_TRACE(testing::Message() << std::hex << id << " on " << format);
            const bool expected = isCompiledFirst(id, format);
            MbfPixInfo info{};
            MPixelFormat decoded = format;
            if (format == MPF_NV21) decoded = MPF_NV21_RECODED;
            if (format == MPF_NV12) decoded = MPF_NV12_RECODED;
            ASSERT_EQ(mbf_GetPixInfo(decoded, &info), ZVE_OK);
            EXPECT_EQ(codegen::passesCompileGate(id, format, layoutOf(info)), expected);

            // Alone, and followed by another effect where a chain can run: every step is compiled, or none.
            const MBitmap image{format, 8, 8};
            const ZVEEffectEntry entries[] = {{id}, {ZVE_EFFECT_NegativeLut}};
            for (const uint32_t count : {1u, info.pixKind == MBF_KIND_RGB ? 2u : 1u}) {
                const ZVEEffectList list{entries, count, 0};
                EffectHandle handle = nullptr;
                if (ZVECreate(&image, &image, &list, &handle) != ZVE_OK) continue;
                for (Step* step = Instance::behind(handle)->first.get(); step; step = step->next.get()) {
                    EXPECT_EQ(step->ctx.isCompiled, kCanRunGeneratedCode && expected);
                }
                EXPECT_EQ(ZVEDestroy(handle), ZVE_OK);
            }
        }
    }
}

// What each effect gives alone, one after the other: as it runs, or as its generated code.
Picture inTurn(const Chain& chain, Picture picture, bool generated) {
    for (const auto& [id, params] : chain) {
        const EffectInstance alone(id, params, picture);
        if (generated) compileAnyway(contextOf(alone));
        picture = rendered(alone, picture);
    }
    return picture;
}

// Steps with windows of every kind: none, the row, 3 x 3, and a relief that reaches down and across.
TEST(CompiledChains, GiveTheirStepsOneByOneAsTheyRunAloneOrAsGeneratedCode) {
    const Chain chains[] = {
        {kNegative, kSharpen},
        {{ZVE_EFFECT_Gray, {}}, {ZVE_EFFECT_Blur, BlurParams{2}}},
        {{ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{10, 40}}, kSharpen, kNegative},
        {{ZVE_EFFECT_Emboss, EmbossParams{3, 0}}, kSharpen, {ZVE_EFFECT_Despeckle, {}}},
        {{ZVE_EFFECT_Despeckle, {}}, {ZVE_EFFECT_Blur, BlurParams{3}}, {ZVE_EFFECT_Sketch, SketchParams{20, 0}}},
        {kNegative, {ZVE_EFFECT_HueSaturationClamp, {}}, {ZVE_EFFECT_MoonLight, {}}},
        {kSharpen, kNegative},
        {kSharpen, kSharpen},
    };
    constexpr int kWidth = 37, kHeight = 45;
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR565, MPF_BGRA32}) {
        const Picture source = testPicture(format, kWidth, kHeight);
        for (const Chain& chain : chains) {
            SCOPED_TRACE(testing::Message() << std::hex << chain[0].id << ", " << chain[1].id << " on " << format);
            const EffectInstance instance(chain, source);
            ASSERT_EQ(instance.created(), ZVE_OK);
            const bool generated = kCanRunGeneratedCode && isCompiledFirst(chain[0].id, format);
            const Picture expected = inTurn(chain, source, generated);
            EXPECT_TRUE(sameBytes(rendered(instance, source), expected));

            Picture banded = blankPicture(format, kWidth, kHeight);
            int top = 0, done = 0;
            for (const int bottom : {1, 2, 3, 20, 44, 45}) {
                MRect band{0, std::exchange(top, bottom), kWidth, bottom};
                ASSERT_EQ(instance.process(banded, source, band, {0, done}), ZVE_OK);
                done = band.bottom;
            }
            EXPECT_TRUE(sameBytes(banded, expected));

            // Generated code reads its neighbours wherever they lie in the image; a built-in Sharpen does not.
            for (MRect tile : {MRect{9, 11, 25, 40}, MRect{0, 30, 5, 45}}) {
                if (!generated) break;
                Picture tiled = blankPicture(format, kWidth, kHeight);
                ASSERT_EQ(instance.render(tiled, source, tile), ZVE_OK);
                EXPECT_TRUE(samePixels(tiled, expected, tile)) << tile;
            }
        }
    }
}

// Noise draws for the columns between multiples of 4 first where the rows start on words, and a chain gives its steps
// a few rows at a time: over a call, or over bands, the chain still gives what the two give one after the other.
TEST(CompiledChains, EndingInNoiseDrawAsNoiseAloneAtEveryAlignment) {
    constexpr int kWidth = 65, kHeight = 37;
    const Chain chain{kNegative, {ZVE_EFFECT_Noise, NoiseParams{20}}};
    const std::vector<std::vector<int>> calls = {{kHeight}, {20, kHeight}, {1, 18, kHeight}};
    for (const MPixelFormat format : {MPF_RGBA32, MPF_RGB24}) {
        for (const int padding : {0, 1, 3}) {
            const Picture source = testPicture(format, kWidth, kHeight, padding, Guard::Before);
            SCOPED_TRACE(testing::Message()
                         << "format 0x" << std::hex << format << std::dec << ", pitch " << source.bitmap().pitch[0]);
            // The same calls, by the chain or by each effect in turn.
            const auto inCalls = [&](const EffectInstance& instance, const Picture& from,
                                     const std::vector<int>& bottoms) {
                Picture into = blankPicture(format, kWidth, kHeight, padding, Guard::Before);
                int top = 0;
                for (const int bottom : bottoms) {
                    MRect band{0, std::exchange(top, bottom), kWidth, bottom};
                    EXPECT_EQ(instance.process(into, from, band, {0, band.top}), ZVE_OK);
                    EXPECT_EQ(band.bottom, bottom);
                }
                return into;
            };
            for (const auto& bottoms : calls) {
                SCOPED_TRACE(testing::Message() << bottoms.size() << " calls");
                const Picture negative = inCalls(EffectInstance(ZVE_EFFECT_NegativeLut, {}, source), source, bottoms);
                const EffectInstance noise(ZVE_EFFECT_Noise, NoiseParams{20}, source);
                const Picture expected = inCalls(noise, negative, bottoms);
                EXPECT_TRUE(samePixels(inCalls(EffectInstance(chain, source), source, bottoms), expected));
            }
            // After a relief, which holds rows back, the rows reach Noise at other rows than they leave the source.
            // Before 32-bit RGB with alpha, the relief keeps the chain built in, Noise too.
            const EffectInstance::Entry emboss{ZVE_EFFECT_Emboss, EmbossParams{3, 0}};
            const Picture embossed = inCalls(EffectInstance(emboss.id, emboss.params, source), source, {kHeight});
            const EffectInstance noise(ZVE_EFFECT_Noise, NoiseParams{20}, source);
            if (!isCompiledFirst(emboss.id, format)) builtIn(noise);
            const Picture expected = inCalls(noise, embossed, {kHeight});
            const EffectInstance relief({emboss, chain[1]}, source);
            EXPECT_TRUE(samePixels(inCalls(relief, source, {kHeight}), expected));
        }
    }
}

// On the host the chain gives the negative, sharpened as Sharpen does alone. On ARM the negative is compiled, and
// Sharpen with it: only edges are sharpened, by the weight of their row. On this picture a weight taken about half
// the height down, channels moved by the whole change without the luma's limit, or one move kept within every
// channel's room would each give other bytes.
TEST(CompiledChains, SharpenEdgesOnlyByTheWeightOfTheirRow) {
    constexpr int kWidth = 7, kHeight = 5, kStrength = 60;
    Picture source(MPF_RGB24, kWidth, kHeight);
    std::vector<uint8_t> bytes(3 * kWidth * kHeight);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = uint8_t((21 * int(i / (3 * kWidth)) + int(i % (3 * kWidth))) * 37 % 256);
    }
    source.paint(bytes);
    const Chain chain{kNegative, {ZVE_EFFECT_Sharpen, SharpenParams{kStrength}}};

    Picture expected = inTurn(chain, source, false);
    if (kCanRunGeneratedCode) {
        const auto negative = [&](int x, int y) {
            return grey(255) - pixelAt(source, clampTo(x, 0, kWidth - 1), clampTo(y, 0, kHeight - 1));
        };
        const auto luma = [](Rgb p) { return (76 * p.r + 150 * p.g + 29 * p.b) >> 8; };
        for (int y = 0; y < kHeight; ++y) {
            const int d = y - kWidth / 2, quarterOfCorner = std::max((kWidth * kWidth + kHeight * kHeight) / 4, 1);
            const int weight = 3 * (kStrength + kStrength * (d * d + kHeight * kHeight / 4) / quarterOfCorner) / 2;
            for (int x = 0; x < kWidth; ++x) {
                Rgb nine{};
                for (int i = 0; i < 9; ++i) {
                    nine = nine + negative(x + i % 3 - 1, y + i / 3 - 1);
                }
                const Rgb centre = negative(x, y);
                const int edge = luma(centre * 9 - nine);
                const int change = clampByte(luma(centre) + (edge * weight >> 8)) - luma(centre);
                const Rgb pixel = std::abs(edge) > 48 ? clampBytes(centre + grey(change)) : centre;
                expected.set(x, y, {pixel.r, pixel.g, pixel.b});
            }
        }
    }
    EXPECT_TRUE(sameBytes(rendered(EffectInstance(chain, source), source), expected));
}

// Sharpen is left built in on 24-bit RGB and on NV21, and compiled on 5-6-5; the negative also has blocks.
TEST(Builders, RunByTheHostChangeNothingThatAnInstanceOutputs) {
    const struct {
        EffectInstance::Entry entry;
        MPixelFormat format;
    } cases[] = {
        {{ZVE_EFFECT_Sharpen, SharpenParams{50}}, MPF_RGB24},
        {{ZVE_EFFECT_Sharpen, SharpenParams{50}}, MPF_NV21},
        {{ZVE_EFFECT_Sharpen, SharpenParams{50}}, MPF_RGB565},
        {kNegative, MPF_RGB24},
        {kNegative, MPF_NV21},
    };
    ZVEResult (*const builders[])(EffectCtx*) = {ZVE_Compile_1x,       ZVE_Compile_Merge1x1, ZVE_Compile_Liner1x1,
                                                 ZVE_Compile_4x,       ZVE_Compile_Merge4x,  ZVE_Compile_Liner4x,
                                                 ZVE_Compile_Merge1x1, ZVE_Compile_1x};
    for (const auto& [entry, format] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << entry.id << " on " << format);
        const Picture source = alignedPicture(format, 23, 9);
        const EffectInstance instance(entry.id, entry.params, source);
        EffectCtx* ctx = instance.handle()[0];
        const Picture before = rendered(instance, source);
        for (const auto build : builders) {
            const ZVEResult result = build(ctx);
            EXPECT_TRUE(result == ZVE_OK || result == ZVE_ERR_UNSUPPORTED) << result;
            EXPECT_TRUE(sameBytes(rendered(instance, source), before));
        }
        EXPECT_FALSE(ctx->code1x.empty());  // built all the same
    }
}

TEST(Builders, GiveTheFunctionThatCreationBuiltAndKeepItWhenTheyFail) {
    const Picture source = testPicture(MPF_RGB24, 8, 8);
    const EffectInstance instance(ZVE_EFFECT_NegativeLut, {}, source);
    EffectCtx& ctx = contextOf(instance);
    ASSERT_NE(ctx.code1x.empty(), kCanRunGeneratedCode);
    if (!kCanRunGeneratedCode) {
        ASSERT_TRUE(compileAnyway(ctx));  // as creation would
    }
    const auto words = [](const CodeArea& code) { return Words(code.words(), code.words() + code.bytes() / 4); };
    const Words pixels = words(ctx.code1x), blocks = words(ctx.code4x);
    ASSERT_FALSE(blocks.empty());
    // The new function outlives the watch, so no watch can ask that nothing lives on.
    for (const auto build : {ZVE_Compile_1x, ZVE_Compile_4x}) {
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(testing::Message() << "with allocation " << failing << " failing");
            const AllocationWatch watch(failing);
            const ZVEResult result = build(&ctx);
            EXPECT_EQ(result != ZVE_OK, watch.hasFailedOne());
            EXPECT_EQ(words(ctx.code1x), pixels);
            EXPECT_EQ(words(ctx.code4x), blocks);
            if (!watch.hasFailedOne()) break;
        }
    }
}

}  // namespace
}  // namespace ozve::test
