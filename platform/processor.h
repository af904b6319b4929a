#pragma once

namespace ozve {

// Whether this processor runs the A32 code that the compilers emit. Emitting it works everywhere.
#if defined(__arm__)
inline constexpr bool kCanRunGeneratedCode = true;
#else
inline constexpr bool kCanRunGeneratedCode = false;
#endif

}  // namespace ozve
