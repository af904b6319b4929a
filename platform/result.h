#pragma once

#include <ozve/types.h>

// Passes a failure up to the caller unchanged.
#define ZVE_TRY(...)                                                                       \
    do {                                                                                   \
        if (const ZVEResult failure_ = (__VA_ARGS__); failure_ != ZVE_OK) return failure_; \
    } while (false)
