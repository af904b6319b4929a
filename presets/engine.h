#pragma once

#include <ozve/effects/multiformat.h>
#include <ozve/engine.h>

#include <string>

#include "presets/picture.h"

namespace ozve::presets {

// The picture's own planes, as the image engine takes them.
ZVEImage imageOf(const Picture& picture);

// Owns an engine for pictures like a given one, with typical parameters if its mode takes any.
class Engine {
public:
    static constexpr CrayonParams kCrayon{1};
    static constexpr ComplexionOptimizingParams kComplexion{.radius = 7, .smoothing = 8, .brightness = 20};

    Engine(uint32_t mode, const Picture& like, const std::string& resourceDir = "", uint32_t textureFlags = 0);

    ImageEngineCtx* handle() const { return handle_.get(); }

    // The result of creation if that failed, and else of ZVEDoEffect.
    ZVEResult run(Picture& picture) const;

private:
    struct Destroy {
        void operator()(ImageEngineCtx* engine) const { (void)ZVEDestroyImageEngine(engine); }
    };
    std::unique_ptr<ImageEngineCtx, Destroy> handle_;
    ZVEResult created_;
};

}  // namespace ozve::presets
