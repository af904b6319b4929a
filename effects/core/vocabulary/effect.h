// A row of the catalogue: all that the pipeline knows of an effect.
#pragma once

#include <ozve/effect.h>

#include <array>

#include "effects/core/vocabulary/layout.h"

namespace ozve {

// The filter that serves some layouts.
struct Route {
    Layouts layouts = kNoLayout;
    ZVEFilter* filter = nullptr;
};

// The parameter block that an effect takes.
struct ParamShape {
    uint32_t size = 0;  // 0: none, and whatever the host passes is ignored
    bool isFilterBlock = false;
};

inline constexpr uint32_t kMaxParamBytes = 264;

template <class Block>
requires(sizeof(Block) <= kMaxParamBytes) inline constexpr ParamShape kTakes{sizeof(Block),
                                                                             std::is_same_v<Block, FilterParamBlock>};

static_assert(sizeof(FilterParamBlock) == 56 && offsetof(FilterParamBlock, overlayPlace) == 36);

struct Effect {
    EffectId id;
    ParamShape params;

    // Creation refuses any other layout. One that is accepted but has no filter is refused when it is processed.
    Layouts accepts = kTrueColour;

    // Checks the parameters, builds the work area, decodes the textures, and records the window.
    ZVEResult (*setUp)(EffectCtx&) = nullptr;

    // The first route that holds the image's layout is taken.
    std::array<Route, 5> routes;

    // The effect for any layout. It runs when there is no route, or the route's filter declines.
    ZVEFilter* generic = nullptr;
};

}  // namespace ozve
