// Whether a destination converted in pieces, or placed elsewhere, gets the bytes of one call, strategy by strategy.
#include <gtest/gtest.h>

#include "tests/convert/trial.h"

namespace ozve::convert {
namespace {

// Every pixel of the destination image, wherever it lies in its planes.
std::vector<Colour> pixelsOf(const TestImage& image, const ConversionRequest& request) {
    std::vector<Colour> pixels;
    for (int y = 0; y < request.dst.height; ++y) {
        for (int x = 0; x < request.dst.width; ++x)
            pixels.push_back(image.at(request.params.dstX + x, request.params.dstY + y));
    }
    return pixels;
}

// Bands at these rows, or at these columns, in plane coordinates.
struct Cut {
    bool columns = false;
    std::vector<int> at;
};

struct Change {
    int samples = 0;      // samples of pixels, chroma counted for each pixel that has it
    int lumaSamples = 0;  // of them, the first of each pixel: luma, or red
    int most = 0;         // the largest change of a luma sample
};

// What cutting, another storage or another origin changes against one call into aligned planes at origin (0, 0).
Change changeOf(const ConversionRequest& request, const Cut& cut, const Storage& storage = {.aligned = true},
                MPPPoint origin = {}) {
    ConversionRequest moved = request;
    moved.params.dstX = origin.x, moved.params.dstY = origin.y;
    const Trial plain = {request, {.aligned = true}, {.aligned = true}}, placed = {moved, storage, {.aligned = true}};
    const TestImage src = plain.makeSource(), whole = plain.makeDestination(), pieces = placed.makeDestination();
    process(*makeHandle(request), whole, src);

    const Owned<MPPInstance> handle = makeHandle(moved);
    const int end = cut.columns ? origin.x + request.dst.width : origin.y + request.dst.height;
    std::vector<int> edges = {cut.columns ? origin.x : origin.y};
    edges.insert(edges.end(), cut.at.begin(), cut.at.end());
    edges.push_back(end);
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const MRect piece = cut.columns ? MRect{edges[i], 0, edges[i + 1], MPP_MAX_SIZE}
                                        : MRect{0, edges[i], MPP_MAX_SIZE, edges[i + 1]};
        process(*handle, pieces, src, &piece);
    }

    Change change;
    const std::vector<Colour> expected = pixelsOf(whole, request), actual = pixelsOf(pieces, moved);
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t c = 0; c < 3; ++c) {
            if (actual[i][c] == expected[i][c]) continue;
            ++change.samples;
            if (c > 0) continue;
            ++change.lumaSamples;
            change.most = std::max(change.most, std::abs(actual[i][c] - expected[i][c]));
        }
    }
    return change;
}

MPPParams with(uint32_t strategy, uint32_t mode = MPP_MODE_PLAIN, uint32_t interpolation = MPP_NEAREST) {
    return {.interpolation = interpolation, .mode = mode, .strategy = strategy};
}

const Cut kWhole = {};
const Cut kRowsAt2And4 = {false, {2, 4}};
const Cut kRowsAt2And8 = {false, {2, 8}};
const Cut kRowsAt4And8 = {false, {4, 8}};
const Cut kRowsAt3And5 = {false, {3, 5}};
const Cut kColumnsAt2And6 = {true, {2, 6}};
const Cut kColumnsAt4And12 = {true, {4, 12}};
const Cut kColumnsAt3And7 = {true, {3, 7}};

const ConversionRequest kI420Scaled = {{MPF_I420, 20, 11}, {MPF_I420, 33, 17}};
const ConversionRequest kNv21ToRgb565 = {{MPF_RGB565, 32, 16}, {MPF_NV21, 32, 16}};
const ConversionRequest kRgbToI420 = {{MPF_I420, 33, 17}, {MPF_RGB24, 33, 17}};
const ConversionRequest kRgbToNv21 = {{MPF_NV21, 32, 16}, {MPF_RGB24, 32, 16}};

ConversionRequest under(ConversionRequest request, const MPPParams& params) {
    request.params = params;
    return request;
}

TEST(Cuts, OnTheGridOfTheStrategyGiveTheBytesOfOneCall) {
    struct Case {
        ConversionRequest request;
        Cut cut;
        Storage storage = {.aligned = true};
        MPPPoint origin = {};
    };
    const Storage padded = {.padding = 3};
    const Case cases[] = {
        // One pixel at a time: any cut that leaves chroma groups whole, any storage, any origin.
        {under(kI420Scaled, with(MPP_STRATEGY_PIXELS)), kRowsAt2And4, padded, {2, 6}},
        {under(kNv21ToRgb565, with(MPP_STRATEGY_PIXELS, MPP_MODE_NEON)), kColumnsAt3And7, padded, {1, 3}},
        {under(kRgbToI420, with(MPP_STRATEGY_PIXELS, MPP_MODE_DUAL_MULTIPLY)), kColumnsAt2And6},
        // Blocks of 2 by 2: even cuts and origins.
        {under(kI420Scaled, with(MPP_STRATEGY_BLOCKS)), kColumnsAt2And6, padded, {2, 4}},
        {under(kNv21ToRgb565, with(MPP_STRATEGY_BLOCKS)), kRowsAt2And8, padded},
        // Blocks of up to 4 by 4: cuts and origins at multiples of 4.
        {under(kI420Scaled, with(MPP_STRATEGY_ALIGNED)), kRowsAt4And8, padded, {4, 8}},
        {under(kI420Scaled, with(MPP_STRATEGY_I420_BILINEAR)), kColumnsAt4And12},
        // Its own routine, which takes each chroma sample from where its group lies: any cut.
        {under(kI420Scaled, with(MPP_STRATEGY_I420_BILINEAR, MPP_MODE_PLAIN, MPP_BILINEAR)), kRowsAt3And5},
        {under(kI420Scaled, with(MPP_STRATEGY_I420_BILINEAR, MPP_MODE_NEON, MPP_BILINEAR)), kColumnsAt3And7},
        {{{MPF_I420, 20, 11},
          {MPF_I420, 17, 33},
          {.interpolation = MPP_BILINEAR, .geometry = MPP_TURN_90, .strategy = MPP_STRATEGY_I420_BILINEAR}},
         kRowsAt3And5},
        {under(kRgbToI420, with(MPP_STRATEGY_ALIGNED, MPP_MODE_DUAL_MULTIPLY)), kColumnsAt4And12, padded, {4, 0}},
    };
    for (const Case& c : cases) {
        const Change change = changeOf(c.request, c.cut, c.storage, c.origin);
        EXPECT_EQ(change.samples, 0) << Trial{c.request};
    }
}

TEST(Cuts, OffTheGridChangeWhatTheRoutineOfSinglePixelsDoesOtherwise) {
    // The pixels outside whole blocks take their chroma from another pixel of a group.
    for (const uint32_t strategy : {MPP_STRATEGY_ALIGNED, MPP_STRATEGY_I420_BILINEAR}) {
        const Change change = changeOf(under(kI420Scaled, with(strategy)), kRowsAt2And4);
        EXPECT_GT(change.samples, 0);
        EXPECT_EQ(change.lumaSamples, 0);
        EXPECT_GT(changeOf(under(kI420Scaled, with(strategy)), kWhole, {}, {2, 2}).samples, 0);
    }
    EXPECT_GT(changeOf(under(kRgbToI420, with(MPP_STRATEGY_BLOCKS)), kColumnsAt3And7).samples, 0);

    // The dual multiplies weigh luma more finely.
    const Change dual =
        changeOf(under(kRgbToI420, with(MPP_STRATEGY_ALIGNED, MPP_MODE_DUAL_MULTIPLY)), kColumnsAt2And6);
    EXPECT_GT(dual.lumaSamples, 0);
    EXPECT_EQ(dual.most, 1);
    EXPECT_EQ(changeOf(under(kRgbToI420, with(MPP_STRATEGY_ALIGNED)), kColumnsAt2And6).samples, 0);

    // Splitting follows each rectangle's edges, and the alignment of the planes.
    const ConversionRequest split = under(kRgbToNv21, with(MPP_STRATEGY_SPLIT));
    EXPECT_GT(changeOf(split, kRowsAt2And8).samples, 0);
    EXPECT_GT(changeOf(split, kRowsAt4And8).samples, 0);
    EXPECT_GT(changeOf(split, kWhole, {.padding = 2}).samples, 0);
}

// A colour of its own for every pixel, so that a chroma sample shows which pixel it came from.
TestImage numberedPixels(MPixelFormat format, int width, int height) {
    TestImage image(format, width, height, {.aligned = true});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.set(x, y, {40 + 50 * x, 30 + 60 * y, 200 - 25 * x - 15 * y, 255});
    }
    return image;
}

TEST(Cuts, AChromaGroupThatARectangleCutsTakesTheLastOfItsPixelsInside) {
    constexpr MRect kRect = {0, 0, 3, 3};
    const TestImage src = numberedPixels(MPF_RGB24, 4, 4);
    for (const MPixelFormat dst : {MPF_I420, MPF_NV21, MPF_NV12, MPF_I422, MPF_YUYV}) {
        const Format& format = formatOf(dst);
        // Cut by the right edge, by the bottom edge, and by both.
        struct Group {
            int x, y;          // its first pixel
            int fromX, fromY;  // the pixel whose chroma it takes
        };
        const Group groups[] = {{2, 0, 2, format.subY - 1}, {0, 2, 1, 2}, {2, 2, 2, 2}};
        for (const uint32_t strategy :
             {MPP_STRATEGY_PIXELS, MPP_STRATEGY_BLOCKS, MPP_STRATEGY_ALIGNED, MPP_STRATEGY_SPLIT}) {
            const ConversionRequest request = {{dst, 4, 4}, {MPF_RGB24, 4, 4}, with(strategy)};
            const Owned<MPPInstance> handle = makeHandle(request);
            const TestImage cut(dst, 4, 4, {.aligned = true});
            process(*handle, cut, src, &kRect);
            for (const Group& group : groups) {
                if (group.y > 0 && format.subY == 1) continue;
                const TestImage alone(dst, 4, 4, {.aligned = true});
                const MRect pixel = {group.fromX, group.fromY, group.fromX + 1, group.fromY + 1};
                process(*makeHandle(under(request, with(MPP_STRATEGY_PIXELS))), alone, src, &pixel);
                for (const int component : {1, 2})
                    EXPECT_EQ(cut.sample(component, group.x, group.y), alone.sample(component, group.x, group.y))
                        << Trial{request} << ", group at " << group.x << ',' << group.y;
            }
        }
    }
}

TEST(MPPParams, AnAlphaAbove255Gives255) {
    for (const uint32_t strategy : {MPP_STRATEGY_PIXELS, MPP_STRATEGY_ALIGNED, MPP_STRATEGY_SPLIT}) {
        for (const auto& [alpha, written] : {std::pair{254u, 254}, {255u, 255}, {256u, 255}, {0xFFFFFFFFu, 255}}) {
            MPPParams params = with(strategy);
            params.alpha = alpha;
            const ConversionRequest request = {{MPF_RGBA32, 9, 5}, {MPF_RGB24, 9, 5}, params};
            const TestImage src(MPF_RGB24, 9, 5), dst(MPF_RGBA32, 9, 5);
            process(*makeHandle(request), dst, src);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 9; ++x)
                    ASSERT_EQ(dst.planes()[0][y * dst.pitches()[0] + 4 * x + 3], written) << Trial{request};
            }
        }
    }
}

}  // namespace
}  // namespace ozve::convert
