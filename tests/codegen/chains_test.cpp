// Which instances run generated code, as a host sees it.
#include <ozve/effects/point.h>
#include <ozve/effects/spatial.h>

#include "effects/core/instance/instance.h"
#include "tests/codegen/compiled_effects.h"
#include "tests/codegen/emitted.h"
#include "tests/support/allocations.h"

namespace ozve::test {
namespace {

const EffectInstance::Entry kNegative{ZVE_EFFECT_NegativeLut, {}};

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
