/*
 * Builds source pictures in guarded memory, runs effects on them and compares the results.
 * blankPicture allocates each picture made here, testPicture and flatPicture fill it, and rendered
 * draws into a fresh blank one. The comparisons return a gtest result that describes the first
 * difference, while repaintTexture and builtIn alter an existing instance before it is rendered.
 */
#include "tests/support/effect_fixtures.h"

#include "effects/core/instance/instance.h"

namespace ozve {

std::ostream& operator<<(std::ostream& out, const Rgb& pixel) {
    return out << '(' << pixel.r << ", " << pixel.g << ", " << pixel.b << ')';
}

std::ostream& operator<<(std::ostream& out, const Yuv& pixel) { return out << Rgb{pixel.y, pixel.u, pixel.v}; }

}  // namespace ozve

std::ostream& operator<<(std::ostream& out, const MRect& rect) {
    return out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

namespace ozve::test {
namespace {

template <Guard kGuard>
std::shared_ptr<uint8_t> guarded(size_t bytes) {
    const auto memory = std::make_shared<GuardedMemory>(bytes, kGuard);
    // The result points at the bytes but shares ownership of the GuardedMemory, so the mapping
    // lives until the last copy is gone.
    return {memory, memory->data()};
}

uint32_t scramble(int x, int y) {
    uint32_t bits = uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return bits ^ bits >> 13;
}

Picture::Samples testColour(int x, int y, int width, int height) {
    const uint32_t bits = scramble(x, y);
    // The ramps run from 0 to 255 over the picture; the divisor is at least 1, so that a picture
    // one pixel wide or high does not divide by zero.
    const int across = 255 * x / std::max(width - 1, 1), down = 255 * y / std::max(height - 1, 1);
    // Halving the coordinates gives each block of two by two pixels one value, 0 or 255.
    const auto extreme = [&](int bit) { return scramble(x / 2, y / 2) >> bit & 1 ? 255 : 0; };
    // Tiles of 8 by 8 pixels take turns at the five patterns: the tile at 8, 0 is case 1, the one
    // at 0, 8 is case 3, and 16, 8 gives 2 + 3 = 5, back to case 0.
    switch ((x / 8 + y / 8 * 3) % 5) {
    case 0: return {int(bits & 255), int(bits >> 8 & 255), int(bits >> 16 & 255)};
    case 1: return {across, down, 255 - (across + down) / 2};
    case 2: return {extreme(3), extreme(9), extreme(17)};
    case 3: return {200 + int(bits & 7), 150 + int(bits >> 3 & 7), 120 + int(bits >> 6 & 7)};
    default: return {down, down, down};
    }
}

}  // namespace

Picture blankPicture(MPixelFormat format, int width, int height, int padding, Guard guard) {
    return {format, width, height, padding, guard == Guard::After ? guarded<Guard::After> : guarded<Guard::Before>};
}

Picture testPicture(MPixelFormat format, int width, int height, int padding, Guard guard) {
    Picture picture = blankPicture(format, width, height, padding, guard);
    picture.paint([&](int x, int y) { return testColour(x, y, width, height); });
    for (int i = 0; picture.hasFourthByte() && i < width * height; ++i) {
        // Takes the top eight bits, which the noise in testColour leaves unused, so this byte does
        // not follow the colour.
        picture.fourthByte(i % width, i / width) = uint8_t(scramble(i % width, i / width) >> 24);
    }
    return picture;
}

Picture flatPicture(MPixelFormat format, int width, int height, Rgb samples) {
    Picture picture = blankPicture(format, width, height);
    // Goes before the samples, so that bytes which set does not write hold 255 rather than 0.
    picture.fillBytes(255);
    for (int i = 0; i < width * height; ++i) {
        picture.set(i % width, i / width, {samples.r, samples.g, samples.b});
    }
    return picture;
}

Picture rendered(const EffectInstance& instance, const Picture& source) {
    Picture result = blankPicture(source.format(), source.width(), source.height());
    // These are EXPECT and not ASSERT because the function must return a picture; after an error
    // it still does.
    EXPECT_EQ(instance.created(), ZVE_OK);
    EXPECT_EQ(instance.render(result, source), ZVE_OK);
    return result;
}

Picture rendered(EffectId id, const ParamBlock& params, const Picture& source) {
    return rendered(EffectInstance(id, params, source), source);
}

const EffectInstance& builtIn(const EffectInstance& instance) {
    const Instance* steps = Instance::behind(instance.handle());
    // Changes the instance itself, not a copy; when no Instance is behind the handle, the loop
    // does not run.
    for (Step* step = steps ? steps->first.get() : nullptr; step; step = step->next.get()) {
        step->ctx.code1x.reset();
    }
    return instance;
}

Picture renderedBuiltIn(EffectId id, const ParamBlock& params, const Picture& source) {
    return rendered(builtIn(EffectInstance(id, params, source)), source);
}

Rgb effectOn(EffectId id, const ParamBlock& params, Rgb samples, MPixelFormat format) {
    return pixelAt(rendered(id, params, flatPicture(format, 32, 32, samples)), 16, 16);
}

void repaintTexture(const EffectInstance& instance, int slot, const std::function<Texel(int, int)>& texelAt) {
    ASSERT_EQ(instance.created(), ZVE_OK);
    const ResourceArray& resources = instance.handle()[0]->resources;
    ASSERT_LT(slot, resources.count());
    const Texture texture = resources[slot];
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            const auto [rgb, alpha] = texelAt(x, y);
            const int bytes[] = {rgb.r, rgb.g, rgb.b, alpha};
            // Only the first bytesPerTexel values are written: red alone at one byte, and alpha
            // only at four.
            std::copy_n(bytes, texture.bytesPerTexel, const_cast<uint8_t*>(texture.row(y)) + x * texture.bytesPerTexel);
        }
    }
}

void fillTexture(const EffectInstance& instance, int slot, Texel texel) {
    repaintTexture(instance, slot, [=](int, int) { return texel; });
}

testing::AssertionResult samePixels(const Picture& actual, const Picture& expected, const MRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (actual.at(x, y) == expected.at(x, y)) continue;
            return testing::AssertionFailure() << "pixel " << x << ", " << y << " is " << pixelAt(actual, x, y)
                                               << ", not " << pixelAt(expected, x, y);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult samePixels(const Picture& actual, const Picture& expected) {
    return samePixels(actual, expected, expected.bounds());
}

testing::AssertionResult sameBytes(const Picture& actual, const Picture& expected) {
    // Blocks pair up by index and offsets are read with actual's pitch, so both pictures need the
    // same size and padding. At a pitch of 100, offset 205 is byte 5 of row 2.
    for (size_t block = 0; block < expected.blocks().size(); ++block) {
        const std::span<uint8_t> bytes = actual.blocks()[block];
        const auto [got, wanted] = std::ranges::mismatch(bytes, expected.blocks()[block]);
        if (got == bytes.end()) continue;
        const auto offset = got - bytes.begin();
        const int pitch = actual.bitmap().pitch[block];
        return testing::AssertionFailure() << "byte " << offset % pitch << " of row " << offset / pitch << " of plane "
                                           << block << " is " << int{*got} << ", not " << int{*wanted};
    }
    return testing::AssertionSuccess();
}

}  // namespace ozve::test
