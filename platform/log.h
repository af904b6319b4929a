#pragma once

namespace ozve {

// Writes one line to Android's log, at debug priority. Anywhere else it does nothing.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

}  // namespace ozve
