/*
 * Puts calls with different signatures through the same checks of their arguments. Each entry of
 * kCalls adapts one call to a bitmap and an Output, and holds the results expected for an empty
 * bitmap and for a format that it refuses. The first test passes bad bitmaps and null outputs,
 * mostly through resultOf(), which also looks for stray writes. The second runs sound pictures of
 * several formats and sizes, and compares their bytes before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/noise.h"
#include "analysis/process_formula.h"
#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

// Room for the output of any call.
union Output {
    // The first member, so Output{} clears it. It is as large as the bins, so a fill of it marks
    // all four histograms.
    std::array<int32_t, 1024> words;
    uint32_t bins[1024];
    uint8_t curve[256];
    MoveEdgeParam bands;
    ZVEAutoFixResult fix;
    MRect rect;
    DenoiseStrengths strengths;
};

// `out` may be null, and every output is then null too.
#define MEMBER(name) (out ? &out->name : nullptr)

template <auto kFunction>
ZVEResult withSet(const MBitmap* bitmap, Output* out) {
    // A set built from a null output would itself not be null, so the null is passed on directly.
    if (!out) return kFunction(bitmap, nullptr);
    const ZVEHistogramSet set = {{&out->bins[0], &out->bins[256], &out->bins[512]}, &out->bins[768]};
    return kFunction(bitmap, &set);
}

// Fixes the middle argument, so that the call has the signature that withSet() needs.
ZVEResult bothHistograms(const MBitmap* bitmap, const ZVEHistogramSet* set) {
    return ZVE_GetCommonHistogram(bitmap, 3, set);
}

struct Call {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    ZVEResult (*run)(const MBitmap* bitmap, Output* out);
    // The result when the width or the height is 0 and there is no plane.
    ZVEResult whenEmpty;
    MPixelFormat refused;  // the nearest format that it does not take, if any
    ZVEResult refusal = ZVE_ERR_UNSUPPORTED;
};

const Call kCalls[] = {
    {"HistogramRGB", withSet<ZVE_GetHistogramRGB>, ZVE_ERR_INVALID, MPF_RGBA32},
    {"HistogramGray", withSet<ZVE_GetHistogramGray>, ZVE_ERR_INVALID, MPF_RGBA32},
    {"CommonHistogram", withSet<bothHistograms>, ZVE_ERR_INVALID, MPF_RGB555},
    {"Histogram", [](auto* in, auto* out) { return ZVE_GetHistogram(in, kExposureEffect, MEMBER(bins[0])); }, ZVE_OK,
     MPF_I420},
    {"AutoColorFormula", [](auto* in, auto* out) { return ZVE_GetAutoColorFormula(in, 0, MEMBER(words[0])); }, ZVE_OK,
     MPF_GREY8},
    {"AutoWB", [](auto* in, auto* out) { return ZVE_GetAutoWBPara(in, MEMBER(words[0]), MEMBER(words[1])); }, ZVE_OK,
     MPF_NV21},
    {"WhiteBalance", [](auto* in, auto* out) { return ZVE_GetWhiteBalancePara(in, MEMBER(words[0])); }, ZVE_OK,
     MPF_RGBX32},
    {"SelectionWB",
     [](auto* in, auto* out) { return ZVE_GetSelectionWBPara(in, 0, 0, 99, 99, MEMBER(words[0]), MEMBER(words[1])); },
     ZVE_ERR_INVALID, MPF_RGB565},
    {"DLight", [](auto* in, auto* out) { return ZVE_GetDLightPara(in, 18, 50, MEMBER(curve[0])); }, ZVE_ERR_INVALID},
    {"MoveEdge", [](auto* in, auto* out) { return MGetMoveEdgeParam(in, 0, 0, MEMBER(bands)); }, ZVE_ERR_INVALID},
    {"AutoFix",
     [](auto* in, auto* out) {
         // A fresh copy for each run, because a successful call changes the parameters it is
         // given.
         ZVEAutoFixParam param = kAllStages;
         return ZVE_GetAutoFixPara(in, &param, MEMBER(fix));
     },
     ZVE_ERR_INVALID, MPF_NV12},
    {"AutoWhiteBalance", [](auto* in, auto* out) { return ZVE_GetAutoWhiteBalancePara(in, MEMBER(words[0])); }, ZVE_OK,
     MPF_NV21},
    {"AutoBrightness", [](auto* in, auto* out) { return ZVE_GetAutoBrightnessPara(in, MEMBER(words[0])); },
     ZVE_ERR_INVALID, MPF_RGB24},
    {"NoiseSample", [](auto* in, auto* out) { return locateNoiseSample(in, 640, 480, MEMBER(rect)); }, ZVE_ERR_INVALID,
     MPF_GREY8, ZVE_ERR_INVALID},
    {"Noise", [](auto* in, auto* out) { return analyseNoise(in, {}, MEMBER(strengths)); }, ZVE_ERR_INVALID, MPF_RGB555,
     ZVE_ERR_INVALID},
};

// Also checks that a call that fails writes nothing.
ZVEResult resultOf(const Call& call, const MBitmap* bitmap) {
    Output out{};
    // The mark to look for after a failure. Zeroes would not do, as a call that cleared its output
    // would go unnoticed.
    out.words.fill(7);
    const ZVEResult result = call.run(bitmap, &out);
    if (result != ZVE_OK) {
        EXPECT_EQ(std::ranges::count(out.words, 7), std::ssize(out.words));
    }
    return result;
}

TEST(EveryCall, RefusesBadArgumentsAndWritesNothing) {
    const Picture picture(MPF_BGR24, 4, 4, dimRoom);
    for (const Call& call : kCalls) {
        SCOPED_TRACE(call.name);
        const auto with = [&](MPixelFormat format, int width, int height, bool hasPlane = true) {
            // The pitch of 12 is 4 pixels of 3 bytes. It and the plane stay the same whatever size
            // is claimed, so a wrong size has to be refused before any pixel is read.
            const MBitmap bitmap = {format, width, height, {12}, {hasPlane ? (*picture).plane[0] : nullptr}};
            return resultOf(call, &bitmap);
        };
        EXPECT_EQ(with(MPF_BGR24, 4, 4), ZVE_OK);
        EXPECT_EQ(resultOf(call, nullptr), ZVE_ERR_INVALID);
        EXPECT_EQ(call.run(picture.get(), nullptr), ZVE_ERR_INVALID);
        EXPECT_EQ(with(MPF_BGR24, 4, 4, false), ZVE_ERR_INVALID);
        // The product of -4 and -4 is a plausible 16, and that of 65536 and 65536 is 2^32, which
        // wraps to 0 in 32 bits. A check of the area alone would miss both.
        for (const auto& [width, height] : {std::pair{-1, 4}, {4, -1}, {-4, -4}, {65536, 65536}})
            EXPECT_EQ(with(MPF_BGR24, width, height), ZVE_ERR_INVALID);
        // The plane is missing here too, so a call that returns ZVE_OK must notice the empty size
        // before the null plane.
        EXPECT_EQ(with(MPF_BGR24, 0, 64, false), call.whenEmpty);
        EXPECT_EQ(with(MPF_BGR24, 64, 0, false), call.whenEmpty);
        if (call.refused) {
            EXPECT_EQ(with(call.refused, 2, 2), call.refusal);
        }
    }
}

TEST(EveryCall, StaysInsideItsBitmapAndLeavesItAlone) {
    for (const MPixelFormat format : {MPF_BGR24, MPF_RGBA32, MPF_RGB565, MPF_BGR666, MPF_GREY8, MPF_I420, MPF_NV21}) {
        for (const auto& [width, height] : {std::pair{1, 1}, {2, 5}, {5, 2}, {64, 64}, {67, 65}}) {
            const Picture picture(format, width, height, dimRoom);
            const std::vector<uint8_t> before = picture.bytes();
            for (const Call& call : kCalls) {
                Output out{};
                const ZVEResult result = call.run(picture.get(), &out);
                // Any format but BGR24 may be refused, and only with the entry's own code. BGR24
                // has to succeed at every size, down to a single pixel.
                EXPECT_TRUE(result == ZVE_OK || (result == call.refusal && format != MPF_BGR24)) << call.name;
                EXPECT_TRUE(picture.bytes() == before) << call.name;
            }
        }
    }
}

}  // namespace
}  // namespace ozve::analysis
