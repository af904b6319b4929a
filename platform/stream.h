#pragma once

#include <ozve/platform/streams.h>

#include <memory>

namespace ozve {

struct StreamClose {
    void operator()(MStream* stream) const { MStreamClose(stream); }
};

// For a stream that is only read. One that was written is closed by hand, to learn whether that worked.
using OwnedStream = std::unique_ptr<MStream, StreamClose>;

}  // namespace ozve
