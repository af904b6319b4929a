#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ozve {

// Answers a version query. A buffer with room for the revision's characters gets them, and zeros up to 16 bytes.
template <class Number>
void reportVersion(Number* major, Number* minor, Number* build, const char (&revision)[10], char* buffer,
                   int64_t length) {
    if (major) *major = 1;
    if (minor) *minor = 0;
    if (build) *build = 8;

    char padded[16]{};
    std::memcpy(padded, revision, sizeof revision);
    if (buffer && length >= int64_t{sizeof revision - 1})
        std::memcpy(buffer, padded, size_t(std::min<int64_t>(length, sizeof padded)));
}

}  // namespace ozve
