/*
 * Compares BoxSums with sums computed the slow way, pixel by pixel. plainSum adds the samples that
 * the window reaches, each weighted by timesCounted on both axes, so that repeated edges need no
 * reads outside the picture. The test checks the runs of several rectangles against it, first in
 * order and then upward.
 */
#include "filters/toolkit/box_sums.h"

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// How many of the window's positions along one axis fall on a position of the image, its edges being repeated.
int64_t timesCounted(int position, int centre, int radius, int size) {
    // The first position also takes what falls before it, and the last what falls after it. With
    // size 9, centre 1 and radius 3 the window is -2 to 4, and position 0 counts 0 - (-2) + 1 = 3
    // times; at size 1 the single position takes all 2 * radius + 1.
    const int first = position == 0 ? centre - radius : std::max(position, centre - radius);
    const int last = position == size - 1 ? centre + radius : std::min(position, centre + radius);
    return std::max((position == 0 && size > 1 ? std::min(last, 0) : last) - first + 1, 0);
}

int64_t plainSum(const Picture& picture, int channel, int x, int y, int radius) {
    int64_t sum = 0;
    for (int row = std::max(y - radius, 0); row <= std::min(y + radius, picture.height() - 1); ++row) {
        for (int column = std::max(x - radius, 0); column <= std::min(x + radius, picture.width() - 1); ++column) {
            sum += picture.at(column, row)[channel] * timesCounted(row, y, radius, picture.height()) *
                   timesCounted(column, x, radius, picture.width());
        }
    }
    return sum;
}

TEST(BoxSums, EqualPlainSumsAtAnyRadiusAndInAnyOrderOfRows) {
    // A window of radius 128 is 257 wide, and 257 * 255 = 65535 just fits 16 bits; radius 129
    // gives 66045, which does not. At radius 32768 the weights of a channel add up to 65537 *
    // 65537, beyond 32 bits.
    const struct {
        int width, height, radius;
        MRect rect;
        bool isWhite = false;  // the largest sums: the columns of a row, in 16 bits, are full at radius 128
    } cases[] = {
        {270, 7, 2, {0, 0, 270, 7}},       {270, 12, 3, {5, 4, 265, 8}},  {9, 6, 0, {0, 0, 9, 6}},
        {9, 6, 7, {3, 1, 9, 6}},           {9, 6, 32768, {0, 0, 9, 6}},   {1, 1, 4, {0, 0, 1, 1}},
        {270, 1, 5, {3, 0, 260, 1}},       {270, 1, 128, {0, 0, 270, 1}}, {20, 1, 128, {0, 0, 20, 1}, true},
        {20, 1, 129, {0, 0, 20, 1}, true},
    };
    for (const auto& c : cases) {
        const Picture source = c.isWhite ? flatPicture(MPF_RGB24, c.width, c.height, {255, 255, 255})
                                         : testPicture(MPF_RGB24, c.width, c.height);
        const EffectInstance instance(ZVE_EFFECT_NegativeLut, {}, source);
        std::vector<uint8_t*> rows;
        for (int y = 0; y < c.height; ++y) {
            rows.push_back(source.planesAt(0, y).plane[0]);
        }
        const Band band{*instance.handle()[0], c.rect, {}, {{rows.data()}}};

        BoxSums boxes, narrowBoxes;
        for (BoxSums* each : {&boxes, &narrowBoxes}) {
            ASSERT_EQ(each->prepare(band.ctx, c.radius), ZVE_OK);
            each->start(band);
        }
        const auto check = [&](PixelRun& run) {
            const WideRunSums sums = boxes.wideUnder(run);
            // Beyond kMaxIntRadius under is not called; the empty RunSums only fills the place,
            // and the comparison below is skipped.
            const RunSums narrow = c.radius <= BoxSums::kMaxIntRadius ? narrowBoxes.under(run) : RunSums{};
            for (int i = 0; i < 3 * run.count; ++i) {
                ASSERT_TRUE(c.radius > BoxSums::kMaxIntRadius ||
                            narrow.channel[i % 3][i / 3] == sums.channel[i % 3][i / 3]);
                ASSERT_EQ(sums.channel[i % 3][i / 3], plainSum(source, i % 3, run.x + i / 3, run.y, c.radius))
                    << "case " << &c - cases << " at " << run.x + i / 3 << ", " << run.y;
            }
        };
        forEachRunOf(c.rect, check);
        // Reuses the same sums after the pass downward, now going up and leaving out every second
        // row, so they must cope with rows that do not follow on.
        for (int y = c.rect.bottom - 1; y >= c.rect.top; y -= 2) {
            forEachRunOf({c.rect.left, y, c.rect.right, y + 1}, check);
        }
    }
}

}  // namespace
}  // namespace ozve::test
