#pragma once

#include "convert/builder.h"
#include "platform/owned.h"

// What an MPPHandle points to. Nothing writes to it once it is made.
struct MPPInstance {
    enum Role {
        kBorder,     // single pixels: whatever the others leave. Absent if there can be no such thing
        kUnaligned,  // split: the interior, when planes or pitches are not multiples of 4
        kMain,       // split: the interior otherwise. Not split: the converter that was asked for
        kRoles
    };

    bool split = false;
    ozve::Owned<MPPBuildCtx> converter[kRoles];

    ~MPPInstance();

    // Every converter of a handle has the same formats, places and steps.
    const MPPConverter& mapping() const { return converter[kMain]->conv; }
};

namespace ozve::convert {

// A complete handle without generated code: each converter has a fixed routine, or a driver that the portable loop
// stands in for. Code is generated for a converter by storing it in `conv.code` and its entry in `conv.convert`.
ZVEResult createPortableHandle(Owned<MPPInstance>& handle, ConversionRequest request);

}  // namespace ozve::convert
