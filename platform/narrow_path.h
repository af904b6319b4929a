#pragma once

#include <ozve/platform/text.h>

#include <cstring>

namespace ozve {

// A wide path as the system takes it.
class NarrowPath {
public:
    explicit NarrowPath(const MWChar* path)
        : whole_(MWCharToChar(path, text_, sizeof text_) > 0 && std::strlen(text_) == MWCsLen(path)) {}

    // Null for a path that was null or did not survive whole: what is left of it would name another file.
    const char* get() const { return whole_ ? text_ : nullptr; }

private:
    char text_[256];
    bool whole_;
};

}  // namespace ozve
