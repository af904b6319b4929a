/*
 * Gives the layered-effect tests their plain references and controlled inputs. A test creates an
 * effect instance, may replace its textures with scrambled ones, renders, and compares the picture
 * pixel by pixel with a colour worked out from the source. The replacement has to come before
 * rendering, and the texture handed back is the one the reference then reads. The grey and tint
 * helpers fix the weights that several looks share.
 */
#pragma once

#include <ozve/effects/layered.h>
#include <ozve/effects/toolkit.h>

#include "effects/core/vocabulary/context.h"
#include "effects/setup/tables/spline.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {

// Calls an exported filter, whose own result ZVEProcess would hide.
inline ZVEResult callFilter(ZVEFilter* filter, const EffectInstance& instance, const MRect& rect, Picture& dst,
                            const Picture& src) {
    // Just the first plane is passed, so this suits packed formats, and the destination needs at
    // least as many rows as the source.
    std::vector<uint8_t*> dstRows, srcRows;
    for (int y = 0; y < src.height(); ++y) {
        dstRows.push_back(dst.planesAt(0, y).plane[0]);
        srcRows.push_back(src.planesAt(0, y).plane[0]);
    }
    const PlaneRows to{{dstRows.data()}}, from{{srcRows.data()}};
    return filter(instance.handle()[0], &rect, &to, &from);
}

// Compares a picture with a plain reference for each of its pixels.
inline testing::AssertionResult follows(const Picture& actual, const std::function<Rgb(int x, int y)>& reference) {
    Picture expected = actual;
    expected.paint([&](int x, int y) {
        const Rgb pixel = reference(x, y);
        return Picture::Samples{pixel.r, pixel.g, pixel.b};
    });
    return samePixels(actual, expected);
}

inline Texture textureOf(const EffectInstance& instance, int slot = 0) { return instance.handle()[0]->resources[slot]; }

// The texel under a pixel when the texture is stretched over the picture.
inline Texel stretched(const Texture& texture, const Picture& picture, int x, int y) {
    return texture.at(x * texture.width / picture.width(), y * texture.height / picture.height());
}

// Makes every texel differ from its neighbours, with many a 0 and 255.
inline Texture scramble(const EffectInstance& instance, int slot = 0) {
    repaintTexture(instance, slot, [=](int x, int y) {
        // The remainder runs from 0 to 330, so less 38 it spans -38 to 292. Clamping turns 39 of
        // the 331 values into 0 and 38 into 255, which exercises the special cases at both ends.
        const auto byte = [=](int step) { return clampByte((x * step + y * (step + 36) + 50 * slot) % 331 - 38); };
        return Texel{{byte(29), byte(53), byte(97)}, byte(71)};
    });
    return textureOf(instance, slot);
}

inline int plainGrey(Rgb p) { return ApplyBlackAndWhite(0.4, 0.6, 0.4, 0.6, 0.2, 0.8, p.r, p.g, p.b); }
inline int lightGrey(Rgb p) { return ApplyBlackAndWhite(0.5, 0.7f, 0.5, 0.7f, 0.3f, 0.9f, p.r, p.g, p.b); }

inline Rgb tinted(Rgb p, const std::array<double, 6>& weights, Rgb tint) {
    uint8_t r = p.r, g = p.g, b = p.b;
    ApplyBlackAndWhiteWithTint(weights[0], weights[1], weights[2], weights[3], weights[4], weights[5], &r, &g, &b,
                               tint.r, tint.g, tint.b);
    return {r, g, b};
}

inline constexpr std::array<double, 6> kPlainWeights{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};
inline constexpr std::array<double, 6> kDarkWeights{0.3f, 0.5, 0.3f, 0.5, 0.1f, 0.7f};

}  // namespace ozve::test
