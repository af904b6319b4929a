// The neon figures: each is a bright core about two pixels wide, with a glow on both sides.
#include "filters/looks/geometric/neon_figures.h"

#include <ozve/effects/geometric.h>

#include <cmath>
#include <optional>

namespace ozve::geometric {
namespace {

// Nothing: the figure leaves that pixel as it is. That shows where mirror images meet in the middle.
using Alpha = std::optional<int>;

// The largest square in the middle of the picture.
struct Square {
    int side, half, left, top;

    explicit Square(const EffectCtx& ctx)
        : side(std::min(ctx.srcWidth, ctx.srcHeight)),
          half(side / 2),
          left((ctx.srcWidth - side) / 2),
          top((ctx.srcHeight - side) / 2) {}
};

// A straight line through an apex.
class Slant {
public:
    // `run` is not 0.
    Slant(int apexX, int apexY, int rise, int run)
        : apexX_(float(apexX)),
          apexY_(float(apexY)),
          slope_(float(rise) / float(run)),
          norm_(std::sqrt(1 + double{slope_} * slope_)) {}

    // Positive above the line.
    float distance(int x, int y) const {
        return float((float(x) * slope_ - float(y) + apexY_ - apexX_ * slope_) / norm_);
    }

private:
    float apexX_, apexY_, slope_;
    double norm_;
};

template <class Real>
Real core(Real distance) {
    return (2 - distance) * 255 * Real(0.5);
}

// A figure that is its own mirror image, from `alphaAt(x)` of its left half.
template <class Half>
void drawMirrored(int width, uint8_t* alphas, Half alphaAt) {
    for (int x = 0; x <= width / 2; ++x) {
        if (const Alpha alpha = alphaAt(x)) alphas[x] = alphas[width - 1 - x] = uint8_t(*alpha);
    }
}

// One that is mirrored both ways, from `alphaAt(u, v)` of its top left quarter, counted from the square's corner.
template <class Quarter>
void drawMirroredTwice(const EffectCtx& ctx, int y, uint8_t* alphas, Quarter alphaAt) {
    const Square square(ctx);
    const int opposite = ctx.srcHeight - 1 - y;
    for (const int row : {std::min(y, opposite), std::max(y, opposite)}) {
        if (row > ctx.srcHeight / 2) break;
        drawMirrored(ctx.srcWidth, alphas, [&](int x) { return alphaAt(x - square.left, row - square.top); });
    }
}

// From the picture's top corners to an apex 65 % of the way down.
void drawV(const EffectCtx& ctx, int y, uint8_t* alphas) {
    const int apexX = ctx.srcWidth / 2, apexY = 1040 * ctx.srcHeight / 1600;
    if (apexX == 0 || y >= apexY + 8) return;
    const Slant arm(apexX, apexY, 1 - apexY, -apexX);
    drawMirrored(ctx.srcWidth, alphas, [&](int x) {
        const float distance = std::abs(arm.distance(x, y));
        if (distance >= 10) return 0;
        const float glow = (10 - distance) * 100 / 10;
        return toByte(y <= apexY ? std::max(core(distance), glow) : glow);
    });
}

void drawRing(const EffectCtx& ctx, int y, uint8_t* alphas) {
    const Square square(ctx);
    if (y < square.top) return;
    const int radius = 526 * square.side / 1200, down = y - square.top - square.half;
    for (int x = square.left; x < ctx.srcWidth; ++x) {
        const int across = x - square.left - square.half;
        const double distance = std::abs(std::sqrt(double(across * across + down * down)) - radius);
        if (distance < 10) alphas[x] = uint8_t(toByte(std::max(core(distance), (10 - distance) * 120 / 10)));
    }
}

// The square and one more column; below it the texture's last row repeats.
void drawTexture(const EffectCtx& ctx, int y, uint8_t* alphas) {
    constexpr int kTextureSide = 1200;
    const Square square(ctx);
    if (y < square.top || ctx.resources.count() == 0) return;
    const Texture figure = ctx.resources[0];
    const int64_t step = (kTextureSide << 20) / square.side;
    const auto texelOf = [step](int position, int size) {
        return int(std::min<int64_t>(position * step >> 20, size - 1));
    };
    const int row = texelOf(y - square.top, figure.height);
    for (int u = 0; u <= square.side && square.left + u < ctx.srcWidth; ++u) {
        alphas[square.left + u] = uint8_t(figure.at(texelOf(u, figure.width), row).rgb.r);
    }
}

void drawFrame(const EffectCtx& ctx, int y, uint8_t* alphas) {
    const Square square(ctx);
    if (y < square.top) return;
    const int reach = 496 * square.side / 1200, down = std::abs(y - square.top - square.half);
    drawMirrored(ctx.srcWidth, alphas, [&](int x) -> Alpha {
        const int outside = std::max(std::abs(x - square.left - square.half), down) - reach;
        const int fromCore = std::max(outside, -1 - outside);
        if (x < square.left || fromCore >= 10) return std::nullopt;
        return fromCore == 0 ? 255 : 93 * (10 - fromCore) / 10;
    });
}

void drawDiamond(const EffectCtx& ctx, int y, uint8_t* alphas) {
    const Square square(ctx);
    const int margin = square.side / 20, first = std::max(margin - 14, 0);
    drawMirroredTwice(ctx, y, alphas, [&](int u, int v) -> Alpha {
        if (u < first || v < first) return std::nullopt;
        const int distance = std::abs(u + v - square.half - margin);
        return distance >= 15 ? 0 : std::max((3 - distance) * 255 / 3, 87 * (15 - distance) / 15);
    });
}

// The hexagon's sides.

Alpha slantedSide(float distance) {
    const float apart = std::abs(distance);
    if (apart < 2) return toByte(core(apart));
    if (apart >= 6 || distance == -2) return std::nullopt;
    return toByte((6 - apart) * 87 / 6);
}

// One dark column parts the core from the inner glow.
Alpha uprightSide(int inside) {
    if (inside == 0 || inside == 1) return 255;
    const int apart = inside < 0 ? -inside : inside - 2;
    if (apart == 0 || apart >= 6) return std::nullopt;
    return 87 * (6 - apart) / 6;
}

void drawHexagon(const EffectCtx& ctx, int y, uint8_t* alphas) {
    const Square square(ctx);
    const int apex = 32 * square.side / 1000, side = 94 * square.side / 1000, shoulder = 266 * square.side / 1000;
    if (side == square.half) return;
    const Slant roof(square.half, apex, shoulder - apex, side - square.half);
    drawMirroredTwice(ctx, y, alphas, [&](int u, int v) -> Alpha {
        if (u < side - 6 || v <= apex - 6) return std::nullopt;
        return v <= shoulder ? slantedSide(roof.distance(u, v)) : uprightSide(u - side);
    });
}

}  // namespace

void drawNeonRow(const EffectCtx& ctx, int y, uint8_t* alphas) {
    std::fill_n(alphas, ctx.srcWidth, 0);
    switch (ctx.filterParams.variant) {
    case ZVE_NEON_V: return drawV(ctx, y, alphas);
    case ZVE_NEON_RING: return drawRing(ctx, y, alphas);
    case ZVE_NEON_STAR: return drawTexture(ctx, y, alphas);
    case ZVE_NEON_SQUARE: return drawFrame(ctx, y, alphas);
    case ZVE_NEON_DIAMOND: return drawDiamond(ctx, y, alphas);
    case ZVE_NEON_HEXAGON: return drawHexagon(ctx, y, alphas);
    default: return;
    }
}

}  // namespace ozve::geometric

void getNeonAlphaMask(const EffectCtx* ctx, uint8_t* mask) {
    if (!ctx || !mask) return;
    for (int y = 0; y < ctx->srcHeight; ++y) {
        ozve::geometric::drawNeonRow(*ctx, y, mask + y * ctx->srcWidth);
    }
}
