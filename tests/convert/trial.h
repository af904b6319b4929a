// Conversions for the tests to carry out: written down, or drawn at random.
#pragma once

#include <optional>
#include <ostream>

#include "convert/handle.h"
#include "image/rect.h"
#include "tests/convert/test_image.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::convert {

// Short for the literals of a request.
inline constexpr MPixelFormat kFull = MPF_BT601_FULL;
inline constexpr MPixelFormat kYyuv = 0x70000008;

// The handle that a host gets, and the one that runs the portable loop on every processor. Both throw on failure.
Owned<MPPInstance> makeHandle(const ConversionRequest& request);
Owned<MPPInstance> makePortableHandle(const ConversionRequest& request);

void process(MPPInstance& handle, const TestImage& dst, const TestImage& src, const MRect* rect = nullptr);

// All of `src` into a new picture.
TestImage converted(const TestImage& src, MPixelFormat srcCode, MPPImageFormat dst, const MPPParams& params);

struct Trial {
    ConversionRequest request;
    Storage dstStorage, srcStorage;
    std::optional<MRect> rect;

    // Just large enough, and the same noise each time.
    TestImage makeSource() const;
    TestImage makeDestination() const;

    const MRect* rectOrNull() const { return rect ? &*rect : nullptr; }
};

std::ostream& operator<<(std::ostream& out, const Trial& trial);

MPixelFormat inAnyColourSpace(std::mt19937& random, const Format& format);

// Any size, scale, geometry, strategy, mode, adjustment, origin, storage and rectangle. MPPCreate accepts it.
Trial randomTrial(std::mt19937& random, MPixelFormat dst, MPixelFormat src);

// A strip that a handle gives one of its converters, in source orientation.
struct StripCall {
    MPPInstance::Role role;
    MRect rect;

    bool operator==(const StripCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StripCall& call);

// How a trial is cut up, seen by standing in for every routine. Nothing is converted.
std::vector<StripCall> stripsOf(const Trial& trial, const TestImage& dst, const TestImage& src);

}  // namespace ozve::convert
