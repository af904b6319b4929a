#pragma once

#include "convert/build_context.h"

namespace ozve::convert {

struct ConversionRequest {
    MPPImageFormat dst;
    MPPImageFormat src;
    MPPParams params;
};

// Checks a request and decides all about its converter, down to the fixed routine or the driver; it generates no code.
// `ctx` is new. Converters that share an image must agree on where it lies, so all but the first take their aspect fit
// from a `sibling`.
ZVEResult MPPCreateConverter(MPPBuildCtx& ctx, const ConversionRequest& request, const MPPBuildCtx* sibling = nullptr);

}  // namespace ozve::convert
