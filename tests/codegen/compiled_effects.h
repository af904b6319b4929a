// Instances that can run nothing but generated code, or nothing but their generic form.
#pragma once

#include "codegen/effects/compiler.h"
#include "platform/processor.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {

inline const presets::Formats kEveryFormat = [] {
    using namespace presets;
    return kRgbFormats + kYuvFormats + Formats{MPF_GREY8, MPF_RGB555, MPF_YUYV, MPF_UYVY};
}();

inline EffectCtx& contextOf(const EffectInstance& instance) { return *instance.handle()[0]; }

// While it lives, a context's effect has lost some of its built-in filters.
class OnlyForm {
public:
    enum Form { kGenerated, kGeneric };

    OnlyForm(EffectCtx& ctx, Form form) : ctx_(ctx), whole_(ctx.effect), reduced_(*ctx.effect) {
        reduced_.routes = {};
        ctx.effect = &reduced_;
        if (form == kGenerated) reduced_.generic = nullptr;
        if (form == kGeneric) ctx.code1x.reset();
    }
    OnlyForm(const OnlyForm&) = delete;
    ~OnlyForm() { ctx_.effect = whole_; }

private:
    EffectCtx& ctx_;
    const Effect* whole_;
    Effect reduced_;
};

// Compiles a step whatever the gate says. False if its effect has no code for the layout.
inline bool compileAnyway(EffectCtx& ctx, bool withDsp = false) {
    ctx.mergeMode = withDsp;
    ctx.isCompiled = true;
    EXPECT_EQ(ZVE_Compile_1x(&ctx), ZVE_OK);
    EXPECT_EQ(ZVE_Compile_4x(&ctx), ZVE_OK);
    return !ctx.code1x.empty();
}

// Every row starts on a word, as blocks need.
inline Picture alignedPicture(MPixelFormat format, int width, int height) {
    const int pitch = Picture(format, width, 1).bitmap().pitch[0];
    return testPicture(format, width, height, -pitch & 3, Guard::Before);
}

struct Place {
    int x, y;
    bool inBlock;
    int firstColumn;  // of the call of generated code that reaches it
};

// What generated code should make of one pixel: `builtIn`, the generic form's answer, unless they differ by design.
Rgb plainPixel(const EffectCtx& ctx, const Picture& source, const Place& place, Rgb builtIn);

}  // namespace ozve::test
